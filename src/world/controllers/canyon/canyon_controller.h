#pragma once

#include "core/game.h"
#include "interface/animation/animation_info.h"
#include "world/controllers/base_ground_controller.h"

namespace engine {
class Spline;
}  // namespace engine

namespace game {

class Player;

// A passage through which the player is run, hidden from enemies, from whichever end its head comes near.
class CanyonController : public BaseGroundController {
public:
    void Initialize(Player& player) override;
    void UpdateController(Vector3 playerHeadPosition) override;
    bool IsPlayerInCanyon() const { return isPlayerInCanyon; }

    void Validate(Faults& faults) const override;

private:
    void OnDestroy() override { FinishRun(); }

    bool CanTakePlayer() const;
    void StartCanyonMove(Vector3 endPosition, bool isReverse);
    void RunAt(float share, bool isReverse);
    void FinishRun();

    Handle<SceneObject> firstPoint;  // faces into the canyon
    Handle<SceneObject> secondPoint;
    Handle<Spline> splineComputer;  // from the first end to the second
    float radiusForStartMove = 0.f;
    float zOffsetForEndMove = 0.f;        // how far past the other end the run goes
    float addedFactorForRotation = 0.1f;  // how far ahead the creature looks, as a share of the path
    float rotatePlayerSpeed = 10.f;
    AnimationInfo movePlayerAnimationInfo;

    bool isPlayerInCanyon = false;
    std::optional<Vector3> exitPosition;  // no run starts until the player has left it

    AUTHORED(CanyonController, BaseGroundController, firstPoint, secondPoint, splineComputer, radiusForStartMove,
             zOffsetForEndMove, addedFactorForRotation, rotatePlayerSpeed, movePlayerAnimationInfo);
};

}  // namespace game
