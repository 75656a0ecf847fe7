/*
 * Declares a window that instantiates its cards from an authored template, keeps at most one of
 * them selected, and reports the replay through a static event, so that listeners need no
 * reference to the window. The card list is in display order, and its length also sets how long
 * the next card waits to appear.
 */
#pragma once

#include "core/evolution/evolution_state.h"
#include "core/game.h"
#include "interface/windows/base_window.h"

namespace engine {
class ScrollView;
}

namespace game {

class CustomButton;
class SelectStagePreviewer;

// Lets the player look through the states reached so far, and ask for a replay.
class NeedReplayWithSelectWindow : public BaseWindow {
public:
    static inline Event<> OnReply;  // after the window has gone

    void Show(std::shared_ptr<BaseWindowInfo> screenInfo) override;

private:
    // Locked cards without a state, added behind the real ones.
    static constexpr int FAKE_STATES_COUNT = 3;

    void OnCreate() override;
    void CreateStagePreviewers();
    // The returned card is already in the list, so the caller can go on to subscribe to it.
    SelectStagePreviewer& AddCard(EvolutionState state, bool isUnlocked);
    void Previewer_OnButtonClicked(SelectStagePreviewer& card);
    void PlayButton_OnClick();

    Handle<SelectStagePreviewer> selectStagePreviewerTemplate;
    Handle<SceneObject> selectStagePreviewerParent;
    float delayForStartShowSelectStagePreviewer = 0.f;  // seconds
    float delayBetweenShowSelectStagePreviewer = 0.f;
    Handle<ScrollView> selectedStageScrollRect;
    Handle<CustomButton> playButton;
    Handle<BaseAnimation> selectStateLabelAnimation;

    std::vector<Handle<SelectStagePreviewer>> selectStagePreviewers;
    // Empty until the first tap, which is why the old card is tested before it is deselected.
    Handle<SelectStagePreviewer> currentPreviewer;

    AUTHORED(NeedReplayWithSelectWindow, BaseWindow, selectStagePreviewerTemplate, selectStagePreviewerParent,
             delayForStartShowSelectStagePreviewer, delayBetweenShowSelectStagePreviewer, selectedStageScrollRect,
             playButton, selectStateLabelAnimation);
};

}  // namespace game
