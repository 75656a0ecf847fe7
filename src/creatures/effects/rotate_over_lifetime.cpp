/*
 * Turns an object to random angles and then, if asked, on to a second target. Both turns run under
 * rotationId, so StopRotate ends whichever is active and StartRotation can begin afresh.
 */
#include "creatures/effects/rotate_over_lifetime.h"

#include "engine/tween/tweens.h"

namespace game {

REGISTER(RotateOverLifetime);

void RotateOverLifetime::OnStart() {
    if (isNeedOverrideRotationOnStart) Owner().SetLocalEulerAngles(startRotation.RandomValue());
    if (isRotateOnStart) StartRotation();
}

void RotateOverLifetime::StartRotation() {
    StopRotate();
    const auto withTurns = [this](float angle) {
        // With rotateCount 2 an angle of 90 becomes 810, while 0 stays 0 to keep that axis still.
        return angle == 0.f ? 0.f : angle + 360.f * static_cast<float>(rotateCount);
    };
    const Vector3 angles = rotateAngles.RandomValue();
    TurnTo({withTurns(angles.x), withTurns(angles.y), withTurns(angles.z)}, rotateAnimation).OnComplete([this] {
        if (isNeedContinueRotateAfterTargetRotationRiched) TurnTo(continueRotateAngle, continueRotateAnimation);
    });
}

void RotateOverLifetime::StopRotate() {
    Tweens::Kill(&rotationId);
}

Tween RotateOverLifetime::TurnTo(Vector3 angles, const AnimationInfo& info) {
    return info.Setup(Tweens::RotateLocal(Owner(), angles, info.duration, Turn::Beyond360), &rotationId);
}

}  // namespace game
