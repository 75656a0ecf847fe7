/*
 * Slides a button between its resting x and a point xOffset away, and plays a rewarded ad on a
 * click. OnPress is raised only when the ad reports a reward. Both directions go through SlideBy,
 * which disables the button until the move completes.
 */
#include "interface/hud/game/skip_button.h"

#include "engine/ui/ui.h"
#include "publisher/facade/ads_manager.h"
#include "publisher/facade/placements.h"

namespace game {

REGISTER(SkipButton);

void SkipButton::OnCreate() {
    if (!beginXPosition) beginXPosition = uiRect->AnchoredX();
    button->OnClick.Add(this, &SkipButton::Button_OnClick);
}

void SkipButton::Show() {
    Owner().SetActive(true);
    isHided = false;
    SlideBy(xOffset);
}

void SkipButton::Hide(bool isImmediately) {
    isHided = true;
    SlideBy(0.f);
    if (isImmediately) Tweens::Complete(this);
}

void SkipButton::SlideBy(float offset) {
    Tweens::Kill(this);
    // Show or Hide may come before OnCreate, so whichever runs first records the resting x. It
    // must be read before the first move, or later slides would start from a shifted place.
    if (!beginXPosition) beginXPosition = uiRect->AnchoredX();
    button->SetEnabled(false);
    UiTweens::MoveX(*uiRect, *beginXPosition + offset, showAnimationInfo.duration)
        .Ease(showAnimationInfo.curve)
        .Id(this)
        .OnComplete([this] { button->SetEnabled(true); });
}

void SkipButton::Button_OnClick() {
    AdsManager::ShowRewarded(AD_REWARDED_SKIP, [](bool isRewarded) {
        if (isRewarded) OnPress.Raise();
    });
}

}  // namespace game
