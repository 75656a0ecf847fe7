#pragma once

#include "core/game.h"
#include "creatures/dashing/dashing_creature.h"
#include "interface/animation/animation_info.h"

namespace game {

enum class ImpulseMovementTypes {
    Permanent,  // one push at the start
    Smooth,     // the velocity follows a curve
};

// Dashes with its body along its heading, and never leaves the height at which it was made.
class ImpulseMovingCreature : public DashingCreature {
public:
    void ChangeDirection(Vector3 direction) override;
    void UpdateObject(float deltaTime) override;
    void FixedUpdateObject(float fixedDeltaTime) override;
    // Does nothing during a dash or the pause after one.
    void TryDash();

    void Validate(Faults& faults) const override;
    bool IsMoveByExternalControllers() const { return isMoveByExternalControllers; }

private:
    void OnCreate() override;
    void StartDash() override;
    void EndDash() override;

    void RecoverFromLostDash(float deltaTime);
    Vector3 DashVector() const;
    void ApplySmoothDash(float fixedDeltaTime);
    void KeepHeight();

    ImpulseMovementTypes impulseType = ImpulseMovementTypes::Permanent;
    AnimationInfo velocityMoveInfo;
    Curve velocityAnimationCurve;
    bool isMoveByExternalControllers = true;  // forbids all dashes

    bool impulseNow = false;
    float timeOutsideDashState = 0.f;
    bool countSmoothDash = false;
    float currentFixedTime = 0.f;
    float startY = 0.f;

    AUTHORED(ImpulseMovingCreature, DashingCreature, impulseType, velocityMoveInfo, velocityAnimationCurve,
             isMoveByExternalControllers);
};

}  // namespace game
