/*
 * Declares the window between two evolution stages and the info that picks its text, preview and
 * buttons.
 */
#pragma once

#include "core/game.h"
#include "meta/evolution/popups/state_popup.h"

namespace engine {
class Label;
}

namespace game {

class CustomButton;

struct EvolveWindowInfo : BaseWindowInfo {
    EvolutionState completedEvolutionState = EvolutionState::None;
    EvolutionState nextEvolutionState = EvolutionState::None;
    // With an ad it takes away the later button; without one it brings up the play button.
    bool isNeedOnlyContinue = false;
    bool isEvolutionForAd = false;
};

// Announces a completed stage and shows the next one. Its video is an option, not a gate.
class EvolveWindow : public StatePopup {
public:
    void Show(std::shared_ptr<BaseWindowInfo> screenInfo) override;

private:
    static constexpr std::string_view COMPLETED_STAGE_TEXT_POSTFIX_KEY = "stage_postfix";

    void OnCreate() override;
    // Hide unloads only this popup's latest preview, while this clears every preview that
    // PreviewSceneManager still lists.
    void OnDestroy() override { UnloadAllPreviews(); }
    void PlayForAdButton_OnClick();

    Handle<Label> completedStageText;
    Handle<CustomButton> laterButton;
    Handle<CustomButton> playButton;
    Handle<CustomButton> playForRewardButton;

    AUTHORED(EvolveWindow, StatePopup, completedStageText, laterButton, playButton, playForRewardButton);
};

}  // namespace game
