/*
 * Registers samples of the merge boards, of the popups over a board, and of the DNA and intro
 * scenes. The board samples do their work in prepare, which writes the saved progress before the
 * scene boots, so that it loads straight into a filled board. A popup sample is a board sample
 * with a new name and an action that opens the window. One table is generated from a range of
 * state indices and the other is written by hand.
 */
#include "core/progress/progress_manager.h"
#include "harness/gallery/window_sample.h"
#include "interface/windows/window_manager.h"
#include "meta/merge/board/merge_scene_routing.h"
#include "meta/merge/board/saved_unit_info.h"
#include "meta/merge/popups/coin_reward_window.h"
#include "world/road/custom_generator.h"

namespace harness {

namespace {

// A player past the tutorial, with a few of the state's units and two chests on the board.
void StoreBoardOf(int stateIndex) {
    // stateIndex is used directly as an index into this list, so it must be below its size.
    const std::vector<EvolutionState>& states = CustomGenerator::GetBranch(1).states;
    // Chests are stored under the last index of the branch: with 22 states that is 21.
    const int chests = static_cast<int>(states.size()) - 1;
    // Two stamps, one long past and one of this moment, so that the board holds both old units and
    // units just placed.
    const SavedDateTime hatched = SavedDateTime::From(LongAgo());
    const SavedDateTime waiting = SavedDateTime::From(Clock::Now());
    ProgressManager::SetCanShowIntroScreen(false);
    ProgressManager::SetCanShowDnaScene(false);
    ProgressManager::SetCanShowMergeScreen(true);
    ProgressManager::SetTutorialSteps(3);
    ProgressManager::SetCoinsCount(2400.f);
    ProgressManager::SetEvolutionStateInBranch(states[stateIndex]);
    ProgressManager::SetChunkIndexInBranchesLogic(2);
    // One stone for every two states, at most 6: index 5 gives 2, and index 12 or more gives 6.
    ProgressManager::SetUnlockedStonesCount(std::min(stateIndex / 2, 6));
    // The third value differs for each of the six units. The second value of the chests stays
    // within 0 to 6 and differs between the two: index 5 gives 5 and (5 + 3) % 7 = 1.
    ProgressManager::SetSavedUnitsList({{stateIndex, 0, 0, hatched},
                                        {stateIndex, 1, 1, hatched},
                                        {stateIndex, 2, 2, hatched},
                                        {stateIndex, 0, 3, waiting},
                                        {chests, stateIndex % 7, 4, hatched},
                                        {chests, (stateIndex + 3) % 7, 5, waiting}});
}

WindowSample BoardSample(int stateIndex) {
    // Two digits keep the boards in numeric order when WindowSample::All() sorts by name, with 02
    // before 10.
    return {.name = fmt::format("merge_board_{:02}", stateIndex),
            .scene = std::string(MERGE_SCENE_NAME),
            .open = {},
            .prepare = [stateIndex] { StoreBoardOf(stateIndex); }};
}

WindowSample PopupSample(std::string name, WindowType type) {
    // Keeps the scene and prepare step of board 1, so the popup has a filled board behind it.
    WindowSample sample = BoardSample(1);
    sample.name = std::move(name);
    sample.open = [type] {
        WindowManager::Instance().ShowWindow(type, std::make_shared<CoinRewardWindowInfo>(1250.f));
    };
    return sample;
}

// Expands the sequence into one BoardSample call for each index.
template <int... STATE_INDICES>
WindowSamples BoardSamples(std::integer_sequence<int, STATE_INDICES...>) {
    return {BoardSample(STATE_INDICES)...};
}

// Covers indices 0 to 20, so the branch must have at least 21 states.
const WindowSamples MERGE_BOARDS = BoardSamples(std::make_integer_sequence<int, 21>());

const WindowSamples MERGE_WINDOWS{
    PopupSample("merge_new_unit", WindowType::NewUnitWindow),
    PopupSample("merge_no_money", WindowType::NoMoneyWindow),
    PopupSample("merge_offline", WindowType::OfflineWindow),
    PopupSample("merge_chest", WindowType::MergeChestWindow),
    PopupSample("merge_restart", WindowType::RestartWindow),
    PopupSample("merge_debug", WindowType::DebugScreen),
    PopupSample("merge_settings", WindowType::SettingsWindow),
    {.name = "merge_endgame",
     .scene = std::string(MERGE_SCENE_NAME),
     .open = {},
     .prepare =
         [] {
             // The same index as the last of MERGE_BOARDS, with the museum and restart flags
             // stored on top of that board.
             StoreBoardOf(20);
             ProgressManager::SetCanShowMuseum(true);
             ProgressManager::SetCanShowRestart(true);
             ProgressManager::SetGameRestartCount(1);
         }},
    {.name = "merge_dna", .scene = std::string(DNA_SCENE_NAME), .open = {}, .prepare = {}},
    {.name = "intro", .scene = std::string(INTRO_SCENE_NAME), .open = {}, .prepare = {}},
};

}  // namespace

}  // namespace harness
