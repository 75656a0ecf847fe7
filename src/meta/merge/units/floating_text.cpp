/*
 * Shows a short message that drifts, fades and then destroys its object. The derived classes
 * prepare the words and pass them to Launch, which fixes the start position and runs a single
 * tween for alpha, position and scale. If a ceiling was set, the start is first lowered by
 * measuring where the text would end on the screen.
 */
#include "meta/merge/units/floating_text.h"

#include "engine/ui/ui.h"
#include "meta/merge/board/board_view.h"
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
    Vector3 start = Owner().LocalPosition() + minMaxSpawnOffset.RandomValue();
    // The start moves back along the offset, so the path keeps its length and direction.
    if (ceiling) start -= offset * OvershootOfCeiling(start);
    const Vector3 startScale = useScaleTween ? scaleTransform->LocalScale() : ONE;
    Owner().SetLocalPosition(start);

    const auto animate = [this, start, startScale](float factor) {
        SetAlpha(fadeCurve.Evaluate(factor));
        Owner().SetLocalPosition(start + offset * factor);
        // Unclamped, so a curve that rises above 1 can carry the scale past its target for a
        // moment.
        if (useScaleTween)
            scaleTransform->SetLocalScale(LerpUnclamped(startScale, targetScale, scaleCurve.Evaluate(factor)));
    };
    Tweens::Value(this, 0.f, 1.f, duration, animate).Ease(Easing::Linear).OnComplete([this] { DestroyOwner(this); });
}

float FloatingText::OvershootOfCeiling(Vector3 start) const {
    // Both ends are measured at the final scale, so their difference comes from the movement
    // alone.
    const Vector3 endScale = useScaleTween ? targetScale : scaleTransform ? scaleTransform->LocalScale() : ONE;
    const float top = ScreenTopAt(start, endScale);
    const float endTop = ScreenTopAt(start + offset, endScale);
    // No shift is needed when the end fits, and none would help when the offset does not lead
    // upwards. This also keeps the divisor above zero.
    if (endTop <= *ceiling || endTop <= top) return 0.f;
    // With the ceiling at 1000, a top of 900 at the start and 1100 at the end, this gives 0.5:
    // half the offset.
    return (endTop - *ceiling) / (endTop - top);
}

// Of the text at its full size, placed there in its parent.
float FloatingText::ScreenTopAt(Vector3 localPosition, Vector3 scale) const {
    SceneObject& scaled = scaleTransform ? *scaleTransform : Owner();
    // The real object is moved to be measured, so its position and scale are kept and put back
    // before returning.
    const Vector3 oldPosition = Owner().LocalPosition();
    const Vector3 oldScale = scaled.LocalScale();
    Owner().SetLocalPosition(localPosition);
    scaled.SetLocalScale(scale);
    float top = -std::numeric_limits<float>::infinity();
    for (const Vector3& corner : text->Owner().GetComponent<UiRect>()->WorldCorners()) {
        top = std::max(top, BoardView::ToScreen(corner).y);
    }
    Owner().SetLocalPosition(oldPosition);
    scaled.SetLocalScale(oldScale);
    return top;
}

void FloatingText::SetAlpha(float alpha) const {
    text->SetAlpha(alpha);
}

void IdleRewardNotification::Initialize(std::string_view count) {
    LaunchInRow(Format("+{0}", count));
}

void IdleRewardNotification::PlayText(std::string_view value) {
    // Switched off before the row is laid out again.
    if (image) image->Owner().SetActive(false);
    LaunchInRow(value);
}

void IdleRewardNotification::SetAlpha(float alpha) const {
    // Launch calls this virtual method at each step, so the image fades together with the text.
    FloatingText::SetAlpha(alpha);
    if (image) image->SetAlpha(alpha);
}

void IdleRewardNotification::LaunchInRow(std::string_view message) {
    Launch(message);
    // The layout follows the new text, so it is rebuilt after Launch has set it.
    if (horizontalLayout) horizontalLayout->RebuildLayout();
}

void AlertTextNotification::Initialize(std::string_view localisationKey) {
    Launch(QuorKitController::GetLocalizedString(localisationKey));
}

}  // namespace game
