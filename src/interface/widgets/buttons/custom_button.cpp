/*
 * Manages a button's visibility, locked look and clickability on top of its Button. Parts are
 * looked up once, on the first call that needs them, and authored ones take precedence. Showing
 * and hiding go through the optional animation, with clicks and press feedback switched off before
 * a hide and, if asked for, back on after a show. Locking and unlocking can change the sprite as
 * well.
 */
#include "interface/widgets/buttons/custom_button.h"

#include "engine/ui/ui.h"
#include "interface/animation/base_animation.h"
#include "interface/widgets/buttons/pressed_button_animation.h"

namespace game {

REGISTER(CustomButton);

void CustomButton::OnCreate() {
    if (isLockedOnStart) Lock(true);
}

// On first use, as a window may reach its button before the button's object has been active.
void CustomButton::FindParts() {
    // Set before the search, so a part that is missing is not looked for again.
    if (std::exchange(hasFoundParts, true)) return;
    if (!button) button = Owner().GetComponent<Button>();
    if (!buttonImage) buttonImage = Owner().GetComponent<UiImage>();
    if (!showHideAnimation) showHideAnimation = Owner().GetComponent<BaseAnimation>();
    if (!pressedButtonAnimation) pressedButtonAnimation = Owner().GetComponent<PressedButtonAnimation>();
    // Has to be taken before Lock swaps the sprite, or Unlock would bring back the locked look.
    if (!normalSprite && buttonImage) normalSprite = buttonImage->GetSprite();
}

Button& CustomButton::GetButton() {
    FindParts();
    return *button;
}

BaseAnimation* CustomButton::ShowHideAnimation() {
    FindParts();
    return showHideAnimation;
}

bool CustomButton::IsShow() {
    return ShowHideAnimation() && showHideAnimation->IsShow();
}

void CustomButton::Show(Action callback, bool isNeedUnlock) {
    const Action finish = [this, callback = std::move(callback), isNeedUnlock] {
        if (callback) callback();
        if (!isNeedUnlock) return;
        SetClickable(true);
        LockPressFeedback(false);
    };
    // With nothing to animate, the callback and the unlocking happen at once, before Show returns.
    if (!ShowHideAnimation() || IsShow()) return finish();
    showHideAnimation->Show(WhileAlive(finish));
}

void CustomButton::Hide(bool isImmediate, Action callback) {
    // Off before the animation starts, so the button cannot be clicked while it is going away.
    SetClickable(false);
    LockPressFeedback(true);
    if (IsShow()) {
        showHideAnimation->Hide(isImmediate, std::move(callback));
    } else if (callback) {
        callback();
    }
}

void CustomButton::Lock(bool shouldDisableButton) {
    // Comes first because it finds the parts, which the sprite change below relies on.
    LockPressFeedback(true);
    if (lockedSprite) buttonImage->SetSprite(lockedSprite);
    if (shouldDisableButton) SetClickable(false);
}

void CustomButton::Unlock() {
    LockPressFeedback(false);
    if (normalSprite) buttonImage->SetSprite(normalSprite);
    SetClickable(true);
}

void CustomButton::SetClickable(bool isClickable) {
    GetButton().SetEnabled(isClickable);
    if (Graphic* graphic = button->TargetGraphic()) graphic->SetCatchesTouches(isClickable);
}

void CustomButton::LockPressFeedback(bool isLocked) {
    FindParts();
    if (pressedButtonAnimation) pressedButtonAnimation->SetIsAnimationLocked(isLocked);
}

void CustomButton::Validate(Faults& faults) const {
    faults.Require(button || Owner().GetComponent<Button>(), "needs a Button on its object");
}

}  // namespace game
