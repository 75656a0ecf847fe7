/*
 * Declares a preview window with two exits, each raising its own static event before it closes.
 */
#pragma once

#include "core/game.h"
#include "meta/evolution/popups/preview_state_window.h"

namespace engine {
class Label;
}

namespace game {

class CustomButton;

// Extends the base info so that the base window finds the scene name and the unload flag in the
// same object.
struct YouCanPlaySuperCreatureWindowInfo : PreviewStateWindowInfo {
    std::string creatureLevelName;
};

// Announces a super creature's level.
class YouCanPlaySuperCreatureWindow : public PreviewStateWindow {
public:
    // Static, so listeners need no window instance.
    static inline Event<> OnLaterClicked;

    void Show(std::shared_ptr<BaseWindowInfo> screenInfo) override;

private:
    static constexpr std::string_view SUPER_CREATURE_LEVEL_POSTFIX_NAME_KEY = "super_creature_level_postfix";

    void OnCreate() override;
    void LaterButton_OnClick();

    Handle<Label> levelNameText;
    Handle<CustomButton> laterCustomButton;

    AUTHORED(YouCanPlaySuperCreatureWindow, PreviewStateWindow, levelNameText, laterCustomButton);
};

}  // namespace game
