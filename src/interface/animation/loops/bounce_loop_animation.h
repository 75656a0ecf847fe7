#pragma once

#include "interface/animation/loops/base_loop_animation.h"

namespace game {

// Bounces the element between two scales. It never starts by itself, and a stop settles it at the lower scale.
class BounceLoopAnimation : public BaseLoopAnimation {
public:
    void StartAnimation() override;
    void StopAnimation() override;

private:
    Tween ScaleTo(float scale, const AnimationInfo& info);

    float bounceUpEndScaleValue = 1.f;
    float bounceDownEndScaleValue = 1.f;
    AnimationInfo bounceUpAnimation;
    AnimationInfo bounceDownAnimation;

    bool isStarted = false;

    AUTHORED(BounceLoopAnimation, BaseLoopAnimation, bounceUpEndScaleValue, bounceDownEndScaleValue, bounceUpAnimation,
             bounceDownAnimation);
};

}  // namespace game
