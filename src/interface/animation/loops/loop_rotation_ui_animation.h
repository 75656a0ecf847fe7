#pragma once

#include "interface/animation/loops/base_loop_animation.h"

namespace game {

// Spins the element without end, or rocks it to and fro.
class LoopRotationUIAnimation : public CurveLoopAnimation {
    Routine Loop() override { return isPinPongAnimation ? CurveLoopAnimation::Loop() : Spin(); }
    Routine Spin();
    const AnimationInfo& Timing() const override { return rotateAnimationInfo; }
    void BeginPass() override;
    void Apply(float curveValue) override;
    void Validate(Faults& faults) const override;

    bool isPinPongAnimation = false;
    float maxAngle = 0.f;  // of the rocking
    AnimationInfo rotateAnimationInfo;
    float speed = 1.f;  // of the spin, in degrees a frame
    float delay = 0.f;  // before the spin

    Vector3 beginAngles;
    float zAngleOffset = 0.f;

    AUTHORED(LoopRotationUIAnimation, CurveLoopAnimation, isPinPongAnimation, maxAngle, rotateAnimationInfo, speed,
             delay);
};

}  // namespace game
