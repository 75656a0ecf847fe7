/*
 * Moves flareUiRect from the minimum corner to the maximum corner, and begins again from the
 * completion callback of each sweep. The start delay comes before the first automatic sweep only,
 * since later ones go straight through StartAnimation.
 */
#include "interface/animation/loops/flare_ui_animation.h"

#include "engine/ui/ui.h"

namespace game {

REGISTER(FlareUiAnimation);

void FlareUiAnimation::OnStart() {
    if (beginOnStart) Tweens::Sequence(this).Interval(startDelay).Call([this] { StartAnimation(); });
}

void FlareUiAnimation::StartAnimation() {
    // Only one sweep may run, or two tweens would pull at the same rect.
    Tweens::Kill(this);
    isAnimationStopped = false;
    flareUiRect->SetAnchoredPosition({minMaxPositionX.minValue, minMaxPositionY.minValue});
    const Vector2 end(minMaxPositionX.maxValue, minMaxPositionY.maxValue);
    animationInfo.Setup(UiTweens::Move(*flareUiRect, end, animationInfo.duration), this).OnComplete([this] {
        StartAnimation();
    });
}

void FlareUiAnimation::StopAnimation() {
    isAnimationStopped = true;
    // The callback must not run, as it would start the next sweep.
    Tweens::Complete(this, /*withCallbacks=*/false);
}

}  // namespace game
