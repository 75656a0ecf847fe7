/*
 * Tints the object's graphic between a hidden and a shown colour. OnCreate works out both ends
 * once, from the authored colour and the graphic's own, and leaves the graphic in the hidden one;
 * showing and hiding then blend to either end.
 */
#include "interface/animation/color_animation.h"

#include "engine/ui/ui.h"

namespace game {

REGISTER(ColorAnimation);

void ColorAnimation::OnCreate() {
    const Handle<Graphic> graphic = Owner().GetComponent<Graphic>();
    startColor = isEndColor ? graphic->GetColor() : color;
    endColor = isEndColor ? color : graphic->GetColor();
    graphic->SetColor(startColor);
}

void ColorAnimation::PlayShow(const AnimationInfo& info, Action callback) {
    BlendTo(endColor, info, std::move(callback));
}

void ColorAnimation::PlayHide(const AnimationInfo& info, bool isImmediately, Action callback) {
    BlendTo(startColor, info, std::move(callback));
    // Even an immediate hide makes its tween first, and then completes it through the id that
    // SetInfo gave it.
    if (isImmediately) Tweens::Complete(this);
}

void ColorAnimation::BlendTo(const Color& target, const AnimationInfo& info, Action callback) {
    const Handle<Graphic> graphic = Owner().GetComponent<Graphic>();
    SetInfo(UiTweens::Tint(*graphic, target, info.duration), info).OnComplete(std::move(callback));
}

void ColorAnimation::Validate(Faults& faults) const {
    faults.Require(Owner().GetComponent<Graphic>(), "needs an image or a label on its object");
}

}  // namespace game
