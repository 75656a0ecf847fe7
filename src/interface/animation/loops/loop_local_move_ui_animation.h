#pragma once

#include "interface/animation/loops/base_loop_animation.h"

namespace engine {
class UiRect;
}

namespace game {

// Moves the element to and fro. Each pass starts where the last one ended, so the curve must return to 0.
class LoopLocalMoveUiAnimation : public CurveLoopAnimation {
    const AnimationInfo& Timing() const override { return animationInfo; }
    void BeginPass() override;
    void Apply(float curveValue) override;
    void Validate(Faults& faults) const override;

    Vector2 offset;
    AnimationInfo animationInfo;

    Handle<UiRect> uiRect;
    Vector2 beginPosition;

    AUTHORED(LoopLocalMoveUiAnimation, CurveLoopAnimation, offset, animationInfo);
};

}  // namespace game
