/*
 * Keeps a bounce going as a chain of scale tweens: the end of the upward one starts the downward
 * one, whose end calls StartAnimation again. All of them belong to this component, so ScaleTo can
 * replace whichever is running.
 */
#include "interface/animation/loops/bounce_loop_animation.h"

#include "engine/tween/tweens.h"

namespace game {

REGISTER(BounceLoopAnimation);

void BounceLoopAnimation::StartAnimation() {
    isAnimationStopped = false;
    isStarted = true;
    ScaleTo(bounceUpEndScaleValue, bounceUpAnimation).OnComplete([this] {
        ScaleTo(bounceDownEndScaleValue, bounceDownAnimation).OnComplete([this] { StartAnimation(); });
    });
}

void BounceLoopAnimation::StopAnimation() {
    // A loop that was never started keeps its authored scale.
    if (!isStarted) return;
    isAnimationStopped = true;
    // No completion handler is attached, so the chain ends here.
    ScaleTo(bounceDownEndScaleValue, bounceDownAnimation);
}

Tween BounceLoopAnimation::ScaleTo(float scale, const AnimationInfo& info) {
    Tweens::Kill(this);
    return info.Setup(Tweens::Scale(Owner(), scale, info.duration), this);
}

}  // namespace game
