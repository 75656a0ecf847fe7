// What the GameManager does once a won level's reward has been claimed.
//
// Hiding the win window sets off for the merge scene. Where more windows follow it, that is postponed until they close.
#include "core/audio/audio_manager.h"
#include "core/config/ab_test_controller.h"
#include "core/cutscenes/cutscene_controller.h"
#include "core/flow/game_manager.h"
#include "core/level/level_manager.h"
#include "core/modes/bonus/bonus_level_controller.h"
#include "interface/windows/window_manager.h"
#include "meta/evolution/branches/branches_window.h"
#include "meta/evolution/popups/buy_rare_window.h"
#include "meta/evolution/popups/evolve_window.h"
#include "meta/evolution/popups/play_rare_state_window.h"
#include "meta/evolution/road_map/road_map_window.h"
#include "meta/evolution/states/evolution_state_manager.h"
#include "meta/evolution/states/rare_state_manager.h"
#include "world/road/custom_generator.h"

namespace game {

// Tries the cases in order: a finished rare level returns to the normal road, an unfinished stage
// goes on with its next chunk, and a finished stage leads to FinishStage. With rare states
// available the road map is shown first, and FinishStage waits until it closes.
void GameManager::TransitToNextLevel() {
    if (IsRareLevelCompleted()) return LeaveRareLevels();
    if (!CustomGenerator::Instance()->IsCurrentEvolutionCompleted()) return ContinueStage();
    if (!AbTestController::IsRareStatesAvailable()) return FinishStage();

    auto info = std::make_shared<RoadMapWindowInfo>();
    info->isNeedShowOpenNextStateAnimation = true;
    info->onHided = WhileAlive([this](bool) { FinishStage(); });
    WindowManager::Instance().ShowWindow(WindowType::RoadmapWindow, info);
}

void GameManager::LeaveRareLevels() {
    RecreateLevelBehindTransition();
    RareStateManager& rareStates = RareStateManager::Instance();
    // The three values are reset together. With the chunks inactive, IsRareLevelCompleted no
    // longer holds and the next win is treated as an ordinary one.
    rareStates.SetIsRareChunksActive(false);
    rareStates.SetRareEvolutionState(EvolutionState::None);
    rareStates.SetRareChunkIndex(0);
}

void GameManager::ContinueStage() {
    const bool isBonusNext =
        AbTestController::IsNewBonusLevelAvailable() &&
        BonusLevelController::Instance().IsNextChunkBonus(CustomGenerator::Instance()->CurrentChunkIndex() - 1);
    // The common way out, with or without an offer. It releases the postponed scene change, which
    // would otherwise stay waiting, and then makes the next level, behind a transition if that is
    // a bonus.
    const auto goOn = [this, isBonusNext] {
        CutsceneController::Instance().ResumeSceneChange();
        if (isBonusNext) return RecreateLevelBehindTransition();
        RecreateLevel();
    };
    const auto afterOffer = WhileAlive([goOn](bool isRareChunkStarted) {
        // StartPlayRareLevels has then asked for a cutscene of its own, so neither the waiting
        // merge scene nor another level is wanted.
        if (isRareChunkStarted) return;
        AudioManager::Stop(SoundType::Background);
        goOn();
    });

    const bool isOfferDue = DueRareOffer().has_value();
    // Must come before Hide, which is what asks for the scene change.
    if (isOfferDue) CutsceneController::Instance().PostponeNextSceneChange();
    WindowManager::Instance().Hide(WindowType::WinScreen, WhileAlive([=, this] {
                                       // The offer is looked up again once the window is gone. If
                                       // it no longer holds, the popup returns false and goOn
                                       // still runs, so the postponed change is not left hanging.
                                       if (!isOfferDue || !TryShowBuyNewRareLevelPopup(afterOffer)) goOn();
                                   }));
}

std::optional<RareStateInfo> GameManager::DueRareOffer() {
    RareStateManager& rareStates = RareStateManager::Instance();
    if (!AbTestController::IsRareStatesAvailable() || rareStates.IsRareChunksActive()) return std::nullopt;
    if (BonusLevelController::IsBonusLevelAfterLevelEnd()) return std::nullopt;
    RareStateInfo offer;
    // The first call fills in the offer that the second one examines, so their order is fixed.
    if (!rareStates.IsAlertForBuyRareStateActive(offer) || !rareStates.IsPreviousRareChunkOpen(offer))
        return std::nullopt;
    return offer;
}

bool GameManager::TryShowBuyNewRareLevelPopup(std::function<void(bool)> closeCallback) {
    const std::optional<RareStateInfo> offer = DueRareOffer();
    if (!offer) return false;
    // Switched off before the window opens, so a refusal uses up the offer just as a purchase
    // does.
    RareStateManager::Instance().DisableAlertForBuyState(offer->state);

    auto info = std::make_shared<BuyRareWindowInfo>();
    info->rareStateInfo = *offer;
    info->callback = WhileAlive([this, rareState = *offer, closeCallback](bool isBought) {
        // A purchase hands the callback on to the windows that follow; a refusal ends the chain
        // here and reports that no rare chunk was started.
        if (isBought) return ShowBoughtRareState(rareState, closeCallback);
        closeCallback(false);
    });
    WindowManager::Instance().ShowWindow(WindowType::BuyRareStageWindow, info);
    return true;
}

// Chains two windows: the road map opens first, and once it is shown the play window opens on top.
// The caller hears back only when the road map closes.
void GameManager::ShowBoughtRareState(const RareStateInfo& info, const std::function<void(bool)>& closeCallback) {
    auto play = std::make_shared<PlayRareStateWindowInfo>();
    play->rareStateInfo = info;
    auto roadMap = std::make_shared<BaseWindowInfo>();
    roadMap->onShowed =
        WhileAlive([play] { WindowManager::Instance().ShowWindow(WindowType::PlayRareStageScreen, play); });
    // The state is read when the map closes and not when the callback is made, so a rare run
    // started in between is reported as true.
    roadMap->onHided =
        WhileAlive([closeCallback](bool) { closeCallback(RareStateManager::Instance().IsRareChunksActive()); });
    WindowManager::Instance().ShowWindow(WindowType::RoadmapWindow, roadMap);
}

void GameManager::StartPlayRareLevels(const RareStateInfo& info) {
    if (!AbTestController::IsRareStatesAvailable()) return;
    RareStateManager& rareStates = RareStateManager::Instance();
    // Chunk index and stage are set before the flag, so rare chunks are not active while these
    // still hold old values.
    rareStates.SetRareChunkIndex(0);
    rareStates.SetRareEvolutionState(info.state);
    rareStates.SetIsRareChunksActive(true);
    CutsceneController::Instance().TryShowCutscene(
        EvolutionStateManager::Instance().GetAnyEvolveCutsceneName(info.state), false);
}

void GameManager::FinishStage() {
    // Both conditions are needed: with branches switched off, even a completed branch goes on to
    // Evolve.
    if (CustomGenerator::Instance()->IsBranchCompleted() && AbTestController::IsBranchesAvailable())
        return ShowBranches();
    Evolve();
}

void GameManager::ShowBranches() {
    auto info = std::make_shared<BranchesWindowInfo>();
    info->isNeedShowCurrentStateAnimation = true;
    // The next level waits for this window to close, so a branch picked in it is already in force.
    info->onHided = WhileAlive([this](bool) {
        AudioManager::Stop(SoundType::Background);
        RecreateLevelBehindTransition();
    });
    WindowManager::Instance().ShowWindow(WindowType::BranchesScreen, info);
}

// Leads from the finished stage to the next one. The scene change is held back while the win
// window closes and, where wanted, the evolve window is shown; then the cutscene is requested and
// the hold released.
void GameManager::Evolve() {
    const std::string cutscene = EvolutionStateManager::Instance().GetEvoluteCutsceneName(
        CustomGenerator::GetNextStateOnBranchedLogic(), LevelManager::Instance().CurrentLastGameEvolutionState());
    // The two flags exclude each other, since one needs a cutscene name and the other needs it
    // empty. With neither set, the evolve window is left out.
    const bool isForAd = !cutscene.empty() && AbTestController::IsEvolutionForAd();
    const bool isPreview = cutscene.empty() && AbTestController::IsNeedShowPreviewOnStagesWithoutCutscene();
    const Action showCutscene = [cutscene] {
        // The cutscene is requested before the resume, because a merge scene released first would
        // win over it. With an empty name no cutscene is loaded, and the resume lets the merge
        // scene open.
        CutsceneController::Instance().TryShowCutscene(cutscene, false);
        CutsceneController::Instance().ResumeSceneChange();
    };

    CutsceneController::Instance().PostponeNextSceneChange();
    WindowManager::Instance().Hide(WindowType::GameScreen);
    WindowManager::Instance().Hide(WindowType::WinScreen, WhileAlive([=, this] {
                                       if (isForAd || isPreview)
                                           return ShowBranchEvolveWindow(showCutscene, isPreview, isForAd);
                                       showCutscene();
                                   }));
}

void GameManager::ShowBranchEvolveWindow(Action closeCallback, bool isNeedOnlyContinue, bool continueForAd) {
    auto info = std::make_shared<EvolveWindowInfo>();
    // Both stages are read now, while the saved progress still stands at the completed one.
    info->completedEvolutionState = CustomGenerator::GetCurrentStateOnBranchedLogic();
    info->nextEvolutionState = CustomGenerator::GetNextStateOnBranchedLogic();
    info->isNeedOnlyContinue = isNeedOnlyContinue;
    info->isEvolutionForAd = continueForAd;
    // The flag passed on hiding is ignored: however the window is closed, the callback runs, and
    // Evolve relies on that to release its postponed scene change.
    info->onHided = WhileAlive([closeCallback = std::move(closeCallback)](bool) { closeCallback(); });
    WindowManager::Instance().ShowWindow(WindowType::EvolveScreen, info);
}

}  // namespace game
