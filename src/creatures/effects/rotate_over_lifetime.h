#pragma once

#include "core/game.h"
#include "core/math/min_max_vector3.h"
#include "engine/tween/tween.h"
#include "interface/animation/animation_info.h"

namespace game {

// Spins its object to random angles, and optionally on to fixed ones.
class RotateOverLifetime : public Component {
public:
    void StartRotation();
    void StopRotate();

private:
    void OnStart() override;
    Tween TurnTo(Vector3 angles, const AnimationInfo& info);

    bool isNeedOverrideRotationOnStart = false;
    MinMaxVector3 startRotation;
    bool isRotateOnStart = false;
    AnimationInfo rotateAnimation;
    int rotateCount = 1;  // whole turns added on each axis whose angle is not 0
    MinMaxVector3 rotateAngles;
    bool isNeedContinueRotateAfterTargetRotationRiched = false;
    AnimationInfo continueRotateAnimation;
    Vector3 continueRotateAngle;

    Object rotationId;

    AUTHORED(RotateOverLifetime, Component, isNeedOverrideRotationOnStart, startRotation, isRotateOnStart,
             rotateAnimation, rotateCount, rotateAngles, isNeedContinueRotateAfterTargetRotationRiched,
             continueRotateAnimation, continueRotateAngle);
};

}  // namespace game
