#pragma once

#include "interface/animation/loops/base_loop_animation.h"

namespace game {

// Makes a button pulse. The curve gives the scale, so it should start and end at 1.
class LoopScaleButtonAnimation : public CurveLoopAnimation {
    const AnimationInfo& Timing() const override { return animationInfo; }
    void Apply(float curveValue) override;

    float beginScale = 1.f;
    AnimationInfo animationInfo;

    AUTHORED(LoopScaleButtonAnimation, CurveLoopAnimation, beginScale, animationInfo);
};

}  // namespace game
