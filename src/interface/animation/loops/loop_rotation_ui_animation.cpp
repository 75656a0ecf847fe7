#include "interface/animation/loops/loop_rotation_ui_animation.h"

namespace game {

REGISTER(LoopRotationUIAnimation);

Routine LoopRotationUIAnimation::Spin() {
    Vector3 angles = Owner().LocalEulerAngles();
    if (delay > 0.f) co_await Seconds{delay};
    for (;;) {
        angles.z = Repeat(angles.z + speed, 360.f);
        Owner().SetLocalEulerAngles(angles);
        co_await NextFrame{};
    }
}

// The angle is read as signed: an element that was stopped a little to one side must not swing through a whole turn.
void LoopRotationUIAnimation::BeginPass() {
    beginAngles = Owner().EulerAngles();
    zAngleOffset = DeltaAngle(0.f, beginAngles.z) - maxAngle;
}

void LoopRotationUIAnimation::Apply(float curveValue) {
    Owner().SetEulerAngles(beginAngles + Vector3(0.f, 0.f, curveValue * zAngleOffset));
}

void LoopRotationUIAnimation::Validate(Faults& faults) const {
    faults.Require(!isPinPongAnimation || rotateAnimationInfo.curve.Evaluate(1.f) == 0.f,
                   "the curve must end at 0, or the element drifts away");
}

}  // namespace game
