/*
 * Slides a currency counter in and out and bounces it when a reward lands. The hidden position and
 * the normal scale are read once at creation, and slides and bounces end at values derived from
 * them, so interrupting one leaves no drift.
 */
#include "interface/hud/bars/value_bar.h"

#include "core/rewards/currency_convertation_service.h"
#include "engine/input/screen.h"
#include "engine/ui/ui.h"

namespace game {

REGISTER(ValueBar);

void ValueBar::OnCreate() {
    beginPosition = animationUiRect->AnchoredPosition();
    startScale = animationUiRect->Owner().LocalScale().x;
    if (isNeedDisableOnHide) Owner().SetActive(false);
}

void ValueBar::Show() {
    Owner().SetActive(true);
    isShowed = true;
    SlideTo(beginPosition.x - xOffset);
}

void ValueBar::Hide(bool isImmediately) {
    isShowed = false;
    const Tween slide = SlideTo(beginPosition.x).OnComplete([this] {
        if (isNeedDisableOnHide) Owner().SetActive(false);
    });
    if (isImmediately) slide.Complete();
}

Tween ValueBar::SlideTo(float x) {
    // Show and Hide share this id, so a new slide replaces the one still running.
    Tweens::Kill(this);
    return UiTweens::MoveX(*animationUiRect, x, showAnimationInfo.duration).Ease(showAnimationInfo.curve).Id(this);
}

void ValueBar::ValueCollected() {
    const auto scaleTo = [this](float scale, const AnimationInfo& info) {
        return Tweens::Scale(animationUiRect->Owner(), scale, info.duration).Ease(info.curve);
    };
    // The bounce has an id of its own and so leaves a slide running.
    Tweens::Kill(coinCollectedId);
    Tweens::Sequence(coinCollectedId)
        .Append(scaleTo(endScale, bounceAnimationInfo))
        .Append(scaleTo(startScale, bounceHideAnimationInfo));
}

void ValueBar::ChangeCount(float count) {
    coinText->SetText(shouldUseShortAmountText ? ToCompactNumber(count) : FormatNumber(count));
}

Vector3 ValueBar::ValueViewPortPosition() const {
    return ToViewport(coinUiRect->Owner().Position());
}

Vector3 ValueBar::ToViewport(Vector3 canvasPoint) {
    return SafeDivide(canvasPoint, {Screen::Size(), 0.f});
}

float ValueBar::RemainingSlide() const {
    // With beginPosition.x at 100, xOffset 80 and the rect now at 60, this is 20 - 60 = -40, times
    // the world scale.
    return (beginPosition.x - xOffset - animationUiRect->AnchoredX()) * Owner().WorldScale().x;
}

UiRect& ValueBar::GetRect() const {
    return *uiRect;
}

}  // namespace game
