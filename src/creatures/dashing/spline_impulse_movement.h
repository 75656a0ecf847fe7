#pragma once

#include "core/game.h"
#include "creatures/dashing/dashing_creature.h"

namespace engine {
class Spline;
class SplineFollower;
}  // namespace engine

namespace game {

// Leaps along a spline while it is visible: its follower runs only during a dash.
class SplineImpulseMovement : public DashingCreature {
public:
    // Without a spline the creature stays where it is.
    void SetSpline(Spline* spline);
    void UpdateObject(float deltaTime) override;

    void Validate(Faults& faults) const override;

private:
    void OnCreate() override;
    void StartDash() override;
    void EndDash() override;
    void FollowVisibility();
    void LevelManager_OnLevelExit();

    Handle<SplineFollower> splineFollower;

    bool canMoveBySpline = false;

    AUTHORED(SplineImpulseMovement, DashingCreature, splineFollower);
};

}  // namespace game
