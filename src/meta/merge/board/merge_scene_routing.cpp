/*
 * Decides which scene follows the board, from the A/B configuration and the saved progress. Route
 * sends a player to the first introductory scene that is due. ShowEvolution marks a cutscene as
 * running before it leaves, and TryResumeCutscene reads that mark to start the same cutscene
 * again. PlayLevel is the way from the board into a level.
 */
#include "meta/merge/board/merge_scene_routing.h"

#include "core/config/ab_test_controller.h"
#include "core/cutscenes/cutscene_controller.h"
#include "core/progress/progress_manager.h"
#include "meta/evolution/states/evolution_state_manager.h"
#include "meta/merge/board/unit_road.h"
#include "meta/merge/merge_manager.h"
#include "publisher/facade/placements.h"
#include "publisher/facade/quor_kit_controller.h"
#include "publisher/facade/tutorial_logs_manager.h"

namespace game {

namespace {

bool TryShowEvolutionCutscene(EvolutionState from, EvolutionState to, bool isImmediately) {
    // The name lookup takes the target state first, the reverse of this function's own order.
    const std::string name = EvolutionStateManager::Instance().GetEvoluteCutsceneName(to, from);
    return CutsceneController::Instance().TryShowCutscene(name, isImmediately);
}

}  // namespace

void MergeSceneRouting::Route(const UnitRoad& road, bool shouldShowSampleScene) {
    // The order matters, as only the first match is acted on: the intro comes before the DNA
    // scene, and both before the first level. Each of those two needs its configuration switch and
    // its progress flag.
    if (AbTestController::ShouldShowIntro() && ProgressManager::CanShowIntroScreen()) {
        Scenes::Load(INTRO_SCENE_NAME);
    } else if (AbTestController::ShouldShowDnaScene() && ProgressManager::CanShowDnaScene()) {
        Scenes::Load(DNA_SCENE_NAME);
    } else if (shouldShowSampleScene && !ProgressManager::CanShowMergeScreen()) {
        ProgressManager::SetEvolutionStateInBranch(road.StateAt(0));
        if (AbTestController::IsEvolutionEnabled()) {
            Scenes::Load(SAMPLE_SCENE_NAME);
        } else {
            // Without evolution there is no first level to play, so the merge screen is unlocked
            // and the player stays on the board.
            ProgressManager::SetCanShowMergeScreen(true);
        }
    }
}

bool MergeSceneRouting::TryResumeCutscene(const UnitRoad& road) {
    if (!AbTestController::IsNeedShowCutsceneIfCloseTooEarly()) return false;
    if (!CutsceneController::IsShowingCutsceneOnStart()) return false;
    const EvolutionState reached = ProgressManager::EvolutionStateInBranch();
    const int index = road.IndexOf(reached);
    // The cutscene runs from the state before the reached one: at index 3, from 2 to 3. Index 0
    // has none before it.
    return index > 0 && TryShowEvolutionCutscene(road.StateAt(index - 1), reached, true);
}

void MergeSceneRouting::ShowEvolution(EvolutionState from, EvolutionState to) {
    CutsceneController::SetIsShowingCutsceneOnStart(true);
    // When no cutscene starts, the merge scene is opened again through a fade.
    if (!TryShowEvolutionCutscene(from, to, false)) CutsceneController::Instance().OpenSceneAfterFade(MERGE_SCENE_NAME);
}

void MergeSceneRouting::ReloadGameScene() {
    Scenes::Load(MERGE_SCENE_NAME);
}

void MergeSceneRouting::PlayLevel() {
    TutorialLogsManager::LogTutorialEvent(TutorialNames::PLAY_BUTTON);
    MergeManager::Instance().TrackIncome();
    QuorKitController::ShowInterstitial(AD_INTERSTITIAL_PLAY_EVOLUTION);
    CutsceneController::Instance().OpenSceneAfterFade(SAMPLE_SCENE_NAME);
}

}  // namespace game
