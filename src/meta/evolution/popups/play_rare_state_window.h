/*
 * Declares a popup with two ways out: close just hides it, play starts the rare state's levels
 * first.
 */
#pragma once

#include "core/game.h"
#include "meta/evolution/popups/state_popup.h"
#include "meta/evolution/states/rare_state_info.h"

namespace game {

class CustomButton;

struct PlayRareStateWindowInfo : BaseWindowInfo {
    RareStateInfo rareStateInfo;
};

// Offers to play a rare state that was just bought.
class PlayRareStateWindow : public StatePopup {
public:
    void Show(std::shared_ptr<BaseWindowInfo> screenInfo) override;

private:
    void OnCreate() override;
    // Clears all listed previews, not just the one that Hide unloads.
    void OnDestroy() override { UnloadAllPreviews(); }
    void PlayButton_OnClick();

    Handle<CustomButton> closeButton;
    Handle<CustomButton> playButton;

    // Set in Show and read when play is clicked.
    RareStateInfo rareStateInfo;

    AUTHORED(PlayRareStateWindow, StatePopup, closeButton, playButton);
};

}  // namespace game
