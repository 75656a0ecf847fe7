#pragma once

#include "core/game.h"
#include "interface/animation/base_animation.h"

namespace engine {
class Button;
class Label;
class Sprite;
class UiImage;
}  // namespace engine

namespace game {

class CreatureChunk;

// Tells the player what a level is about, when that is a thing to find.
class ObjectAimPopup : public Component {
public:
    static constexpr std::string_view GO_TO_TEXT_KEY = "go_to";
    static constexpr std::string_view FIND_ALL_TEXT_KEY = "aim_find_all";

    static inline Event<> OnClose;

    // Whether a level of the chunk opens with the popup: one whose aim asks for it, and no bonus level.
    static bool IsOfferedIn(CreatureChunk& chunk);

    void SetUp(Sprite* icon, bool isOneAim, bool isNeedOverrideText, const std::string& overridenTextKey);
    void Show();
    void HideAndDestroy();

private:
    void OnCreate() override;
    void OkButton_OnClick();

    Handle<Label> aimText;
    Handle<UiImage> aimImage;
    Handle<UiImage> shadowImage;  // a second of the kind behind the first, when there are many to find
    Handle<Button> okButton;
    AnimationList showHideAnimations;

    AUTHORED(ObjectAimPopup, Component, aimText, aimImage, shadowImage, okButton, showHideAnimations);
};

}  // namespace game
