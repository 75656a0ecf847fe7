/*
 * Lists samples of the evolution, chest room and museum screens for the gallery. A row names the
 * sample and its scene and gives the action that opens the screen; some rows add a function that
 * writes the progress the screen is to show, and a number. The helpers above the table build these
 * actions, and rows that share a helper differ only in what they pass to it.
 */
#include "core/progress/progress_manager.h"
#include "engine/tween/tweens.h"
#include "harness/gallery/window_sample.h"
#include "interface/windows/window_manager.h"
#include "meta/chestroom/chest.h"
#include "meta/chestroom/chest_room_controller.h"
#include "meta/evolution/branches/branches_window.h"
#include "meta/evolution/popups/buy_rare_window.h"
#include "meta/evolution/popups/evolve_window.h"
#include "meta/evolution/popups/play_rare_state_window.h"
#include "meta/evolution/popups/you_can_play_super_creature_window.h"
#include "meta/evolution/replay/select_stage_previewer.h"
#include "meta/evolution/road_map/road_map_window.h"
#include "meta/evolution/states/rare_state_manager.h"
#include "meta/museum/super_creatures_room_controller.h"

namespace harness {

namespace {

// Opens the window alone, with a record that `fill` completes.
template <class Info = BaseWindowInfo>
Action OpenAlone(WindowType type, void (*fill)(Info&) = nullptr) {
    // Captures by value, because OpenAlone has long returned when the action runs. The record is
    // made inside, so every run starts from a fresh one. As `fill` is a plain function pointer,
    // the lambdas passed for it cannot capture anything, and callers have to name Info, which
    // cannot be deduced from a lambda.
    return [=] {
        const auto info = std::make_shared<Info>();
        if (fill) fill(*info);
        // Hidden before the new window is shown; the other way round, it would be hidden as well.
        WindowManager::Instance().HideAllActiveWindows();
        WindowManager::Instance().ShowWindow(type, info);
    };
}

void ReachFrogWithOneRareState() {
    ProgressManager::SetEvolutionStateInBranch(EvolutionState::Frog);
    ProgressManager::SetSummaryLastCompletedLevel(9);
    CustomPrefs::SetInt("dnk_count", 135);
    // Asks the manager for the key instead of spelling it out, so the flag is written under the
    // name the manager uses.
    CustomPrefs::SetBool(RareStateManager::SavedKeyForRareChunk(EvolutionState::Dragon), true);
}

void OpenReplayAndPick() {
    OpenAlone(WindowType::NeedReplayWithSelectScreen)();
    // Waits a second after opening, since the cards have to exist before one can be picked. The
    // card's click event is raised directly, so no pointer position is involved.
    Tweens::After(WindowManager::Instance(), 1.f, [] {
        // Takes the second card found; at() throws if there are fewer than two.
        SelectStagePreviewer& card = *Scenes::FindAll<SelectStagePreviewer>().at(1);
        card.OnButtonClicked.Raise(card);
    });
}

void EnterChestRoom() {
    WindowManager::Instance().HideAllActiveWindows();
    ChestRoomController::Instance().DebugShowChestRoom();
}

void EnterChestRoomAndOpenOne() {
    EnterChestRoom();
    // Again a second's wait, so that the room's chests are there to be found. It taps the second
    // one.
    Tweens::After(WindowManager::Instance(), 1.f, [] { Scenes::FindAll<Chest>().at(1)->Tap(); });
}

// Shared by all the museum rows, so they differ only in what they pass to OpenMuseum.
void FinishOneSuperCreature() {
    ProgressManager::SetCanShowIntroScreen(false);
    ProgressManager::SetCanShowDnaScene(false);
    ProgressManager::SetCanShowMergeScreen(true);
    ProgressManager::SetTutorialSteps(100);
    ProgressManager::SetMuseumUnitsCount(0);
}

Action OpenMuseum(bool withNewExhibit, int exhibit) {
    // Instance() is called when the action runs, not when it is made: the table is filled during
    // static initialisation, before any scene is loaded.
    return [=] { SuperCreaturesRoomController::Instance().ShowRoom(withNewExhibit, exhibit); };
}

// The prize and no-keys rows of the chest room run the same action and differ only in their name
// and last number.
const WindowSamples EVOLUTION_SAMPLES{
    {"road_map", "SampleScene", OpenAlone(WindowType::RoadmapWindow), ReachFrogWithOneRareState},
    {"road_map_completion", "SampleScene",
     OpenAlone<RoadMapWindowInfo>(WindowType::RoadmapWindow,
                                  [](auto& info) { info.isNeedShowOpenNextStateAnimation = true; }),
     [] { ProgressManager::SetEvolutionStateInBranch(EvolutionState::Alien); }, 5.f},
    {"branches", "SampleScene",
     OpenAlone<BranchesWindowInfo>(WindowType::BranchesScreen,
                                   [](auto& info) { info.isNeedShowCurrentStateAnimation = true; }),
     ReachFrogWithOneRareState, 5.f},
    {"evolve", "SampleScene",
     OpenAlone<EvolveWindowInfo>(WindowType::EvolveScreen,
                                 [](auto& info) {
                                     // Both states are set by hand, as this row has no function
                                     // that writes progress.
                                     info.completedEvolutionState = EvolutionState::Fish;
                                     info.nextEvolutionState = EvolutionState::Turtle;
                                     info.isEvolutionForAd = true;
                                 })},
    {"rare_buy", "SampleScene",
     OpenAlone<BuyRareWindowInfo>(WindowType::BuyRareStageWindow,
                                  [](auto& info) {
                                      // Gives the state and a second value; the Dragon row below
                                      // gives the state alone.
                                      info.rareStateInfo = {EvolutionState::Mermaid, 120};
                                  }),
     ReachFrogWithOneRareState},
    {"rare_play", "SampleScene",
     OpenAlone<PlayRareStateWindowInfo>(WindowType::PlayRareStageScreen,
                                        [](auto& info) { info.rareStateInfo = {EvolutionState::Dragon}; })},
    {"super_creature_offer", "SampleScene",
     OpenAlone<YouCanPlaySuperCreatureWindowInfo>(WindowType::PlayInSuperCreatureScreen,
                                                  [](auto& info) {
                                                      // Plain strings, so the compiler does not notice
                                                      // when the scene or the level is renamed.
                                                      info.previewSceneName = "UnicornPreview";
                                                      info.creatureLevelName = "Unicorn";
                                                  })},
    {"replay_select", "SampleScene", OpenReplayAndPick, ReachFrogWithOneRareState},
    {"chest_room", "SampleScene", EnterChestRoom},
    {"chest_room_prize", "SampleScene", EnterChestRoomAndOpenOne, {}, 3.3f},
    {"chest_room_no_keys", "SampleScene", EnterChestRoomAndOpenOne, {}, 8.f},
    {"museum", "MergeScene", OpenMuseum(false, 0), FinishOneSuperCreature},
    {"museum_locked", "MergeScene", OpenMuseum(false, 1), FinishOneSuperCreature},
    {"museum_coming_soon", "MergeScene", OpenMuseum(false, 4), FinishOneSuperCreature},
    {"museum_new_exhibit", "MergeScene", OpenMuseum(true, 0), FinishOneSuperCreature},
};

}  // namespace

}  // namespace harness
