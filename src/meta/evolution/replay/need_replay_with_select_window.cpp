/*
 * Fills the window after a configured delay with one card for each state of the current branch,
 * followed by locked fillers, and staggers their entrance. A tap moves the selection to that card
 * and brings up the play button. Play starts a chain in which the cards hide, the first card's
 * callback hides the window, and the window's callback raises the reply event.
 */
#include "meta/evolution/replay/need_replay_with_select_window.h"

#include "core/level/level_manager.h"
#include "core/progress/progress_manager.h"
#include "engine/ui/ui.h"
#include "interface/widgets/buttons/custom_button.h"
#include "meta/evolution/replay/select_stage_previewer.h"
#include "meta/evolution/states/evolution_state_manager.h"
#include "world/road/custom_generator.h"

namespace game {

REGISTER(NeedReplayWithSelectWindow);

void NeedReplayWithSelectWindow::OnCreate() {
    playButton->OnClick().Add(this, &NeedReplayWithSelectWindow::PlayButton_OnClick);
    playButton->Hide();
    playButton->ShowHideAnimation()->Hide(true);
}

void NeedReplayWithSelectWindow::Show(std::shared_ptr<BaseWindowInfo> screenInfo) {
    BaseWindow::Show(std::move(screenInfo));
    EvolutionStateManager::Instance().UnloadAllPreviewScenes();
    Tweens::Sequence(this).Interval(delayForStartShowSelectStagePreviewer).Call([this] { CreateStagePreviewers(); });
    HideAnimations().emplace_back(playButton->ShowHideAnimation());
}

void NeedReplayWithSelectWindow::CreateStagePreviewers() {
    const EvolutionState lastPlayed = LevelManager::Instance().CurrentLastGameEvolutionState();
    // With states A, B, C and B played last, A and B are unlocked and C is locked. None locks them
    // all.
    bool isUnlocked = lastPlayed != EvolutionState::None;
    for (const EvolutionState state : CustomGenerator::GetBranch(ProgressManager::EvolutionBranchNumber()).states) {
        AddCard(state, isUnlocked).OnButtonClicked.Add(this, &NeedReplayWithSelectWindow::Previewer_OnButtonClicked);
        // Checked after the card is made, so the last played state is itself still unlocked.
        if (state == lastPlayed) isUnlocked = false;
    }
    // These get no click handler, but they join the same list and so share the stagger and the
    // exit.
    for (int i = 0; i < FAKE_STATES_COUNT; ++i) AddCard(EvolutionState::None, false);

    // The new cards must be laid out before the scroll position is set, as that position is
    // relative to the content's size.
    selectedStageScrollRect->Content().RebuildLayout();
    selectedStageScrollRect->SetNormalizedPosition({0.f, selectedStageScrollRect->NormalizedPosition().y});
}

SelectStagePreviewer& NeedReplayWithSelectWindow::AddCard(EvolutionState state, bool isUnlocked) {
    const Handle card = &Instantiate(*selectStagePreviewerTemplate, selectStagePreviewerParent);
    card->CreatePreviewImage(state, isUnlocked, !isUnlocked, false);
    // The list does not hold the new card yet, so with a step of 0.1 the first three wait 0, 0.1
    // and 0.2.
    const float delay = delayBetweenShowSelectStagePreviewer * static_cast<float>(selectStagePreviewers.size());
    Tweens::Sequence(this).Interval(delay).Call([card] { card->Show(); });
    return *selectStagePreviewers.emplace_back(card);
}

void NeedReplayWithSelectWindow::Previewer_OnButtonClicked(SelectStagePreviewer& card) {
    // A second tap on the selected card must not restart its preview and scaling.
    if (currentPreviewer != &card) {
        if (currentPreviewer) currentPreviewer->SetSelected(false, true);
        currentPreviewer = card;
        card.SetSelected(true, true);
    }
    if (selectStateLabelAnimation->IsShow()) selectStateLabelAnimation->Hide();
    playButton->Show();
}

void NeedReplayWithSelectWindow::PlayButton_OnClick() {
    playButton->Lock();
    const Action close = WhileAlive([this] { Hide([] { OnReply.Raise(); }); });
    // Only the first card carries the callback, so the window is hidden once however many cards
    // there are.
    for (const auto& card : selectStagePreviewers) card->Hide(card == selectStagePreviewers.front() ? close : Action());
}

}  // namespace game
