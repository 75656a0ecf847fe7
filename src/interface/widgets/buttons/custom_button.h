#pragma once

#include "core/game.h"
#include "engine/ui/controls/button.h"

namespace engine {
class Sprite;
class UiImage;
}  // namespace engine

namespace game {

class BaseAnimation;
class PressedButtonAnimation;

// A window's button. Whether it is shown, looks locked and can be clicked are three separate things.
// The parts that are not authored are those of its own object.
class CustomButton : public Component {
public:
    Button& GetButton();
    Event<>& OnClick() { return GetButton().OnClick; }
    UiRect& GetRect() { return GetButton().GetRect(); }
    BaseAnimation* ShowHideAnimation();
    bool IsShow();

    // Unlocking here makes it clickable, but leaves a locked look.
    void Show(Action callback = {}, bool isNeedUnlock = true);
    void Hide(bool isImmediate = false, Action callback = {});
    void Lock(bool shouldDisableButton = true);
    void Unlock();

    void Validate(Faults& faults) const override;

protected:
    void OnCreate() override;

private:
    void FindParts();
    void SetClickable(bool isClickable);
    void LockPressFeedback(bool isLocked);

    Handle<Button> button;
    Handle<UiImage> buttonImage;
    Handle<BaseAnimation> showHideAnimation;
    Handle<Sprite> normalSprite;
    Handle<Sprite> lockedSprite;
    Handle<PressedButtonAnimation> pressedButtonAnimation;
    bool isLockedOnStart = false;

    bool hasFoundParts = false;

    AUTHORED(CustomButton, Component, button, buttonImage, showHideAnimation, normalSprite, lockedSprite,
             pressedButtonAnimation, isLockedOnStart);
};

}  // namespace game
