#include "meta/merge/units/floating_text.h"

#include "engine/ui/ui.h"
#include "publisher/facade/quor_kit_controller.h"

namespace game {

REGISTER(IdleRewardNotification);
REGISTER(AlertTextNotification);

void FloatingText::Validate(Faults& faults) const {
    faults.Require(text != nullptr, "needs a text");
    faults.Require(!useScaleTween || scaleTransform, "useScaleTween needs a scaleTransform");
}

void FloatingText::Launch(std::string_view message) {
    text->SetText(message);
    SetAlpha(startFade);
    const Vector3 start = Owner().LocalPosition() + minMaxSpawnOffset.RandomValue();
    const Vector3 startScale = useScaleTween ? scaleTransform->LocalScale() : ONE;
    Owner().SetLocalPosition(start);

    const auto animate = [this, start, startScale](float factor) {
        SetAlpha(fadeCurve.Evaluate(factor));
        Owner().SetLocalPosition(start + offset * factor);
        if (useScaleTween)
            scaleTransform->SetLocalScale(LerpUnclamped(startScale, targetScale, scaleCurve.Evaluate(factor)));
    };
    Tweens::Value(this, 0.f, 1.f, duration, animate).Ease(Easing::Linear).OnComplete([this] { DestroyOwner(this); });
}

void FloatingText::SetAlpha(float alpha) const {
    text->SetAlpha(alpha);
}

void IdleRewardNotification::Initialize(std::string_view count) {
    LaunchInRow(Format("+{0}", count));
}

void IdleRewardNotification::PlayText(std::string_view value) {
    if (image) image->Owner().SetActive(false);
    LaunchInRow(value);
}

void IdleRewardNotification::SetAlpha(float alpha) const {
    FloatingText::SetAlpha(alpha);
    if (image) image->SetAlpha(alpha);
}

void IdleRewardNotification::LaunchInRow(std::string_view message) {
    Launch(message);
    if (horizontalLayout) horizontalLayout->RebuildLayout();
}

void AlertTextNotification::Initialize(std::string_view localisationKey) {
    Launch(QuorKitController::GetLocalizedString(localisationKey));
}

}  // namespace game
