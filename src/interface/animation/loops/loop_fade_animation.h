#pragma once

#include "interface/animation/loops/base_loop_animation.h"

namespace engine {
class Graphic;
}

namespace game {

// Makes the element's graphic blink. The curve gives the alpha.
class LoopFadeAnimation : public CurveLoopAnimation {
    const AnimationInfo& Timing() const override { return animationInfo; }
    void BeginPass() override;
    void Apply(float curveValue) override;

    float beginFade = 1.f;
    AnimationInfo animationInfo;

    Handle<Graphic> graphic;

    AUTHORED(LoopFadeAnimation, CurveLoopAnimation, beginFade, animationInfo);
};

// Flashes a white image that lies over the element. It rests at `beginAlpha` during the delay.
class WhiteningUiAnimation : public CurveLoopAnimation {
    const AnimationInfo& Timing() const override { return animationInfo; }
    void BeginPass() override { Apply(beginAlpha); }
    void Apply(float curveValue) override;

    Handle<Graphic> whiteningImage;
    float beginAlpha = 0.f;
    AnimationInfo animationInfo;

    AUTHORED(WhiteningUiAnimation, CurveLoopAnimation, whiteningImage, beginAlpha, animationInfo);
};

}  // namespace game
