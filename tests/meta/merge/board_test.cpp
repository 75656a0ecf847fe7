/*
 * Sets up and plays the merge board for the tests built on it. The constructor lays down plain
 * tables, OpenBoard writes a fresh save and launches the scene over it, and the remaining helpers
 * act through touches and read the board or the labels back. Tables that a test changes should be
 * configured before the board is opened.
 */
#include "meta/merge/board_test.h"

#include "engine/input/input.h"
#include "interface/windows/touch_manager.h"
#include "meta/merge/board/board_view.h"
#include "meta/merge/board/merge_scene_routing.h"
#include "world/road/custom_generator.h"

namespace game {

BoardTest::BoardTest() {
    ConfigurePrices(0.f);
    Configure("spawn_settings", "");
    Configure("egg_info", "");
    Configure("chest_info", R"({"chestsInfo": {"m_keys": [0, 1], "m_values": [
        {"chestOpenTime": 1000, "rewardCoefficient": 2}, {"chestOpenTime": 2000, "rewardCoefficient": 5}]}})");
    Configure("unit_sell_compensation", 0.5);
    Configure("should_show_new_unit_popup", 0);
}

// Units 0 to 2 are the chunks of Bacteria and 3 to 5 those of Fish: unit 4 becomes Fish chunk 1 at
// a price of 500.
void BoardTest::ConfigurePrices(float idleReward) {
    EvolutionPrices table;
    for (int unit = 0; unit < 6; ++unit) {
        const EvolutionState state = unit < 3 ? EvolutionState::Bacteria : EvolutionState::Fish;
        table.evolutionPrices[state].evolutionStatePrices[unit % 3] = {100.f * (unit + 1), 1000.f, 70.f, idleReward};
    }
    Configure("evolution_reward", ToJson(table));
}

void BoardTest::OpenBoard(UnitRank main, const Ranks& units, const Action& prepare) {
    Reopen([&] {
        CustomPrefs::DeleteAll();
        ProgressManager::SetCanShowIntroScreen(false);
        ProgressManager::SetCanShowDnaScene(false);
        ProgressManager::SetCanShowMergeScreen(true);
        ProgressManager::SetTutorialSteps(3);
        ProgressManager::SetEvolutionStateInBranch(CustomGenerator::GetBranch(1).states[main.stateIndex]);
        ProgressManager::SetChunkIndexInBranchesLogic(main.chunkIndex);
        std::vector<SavedUnitInfo> saved;
        for (const auto& [state, chunk] : units) {
            // The list's size before the push is the slot, so units fill the slots from 0 in the
            // order given.
            saved.push_back({state, chunk, static_cast<int>(saved.size()), SavedDateTime::From(Clock::Now())});
        }
        ProgressManager::SetSavedUnitsList(saved);
        // Runs last, so a test can override anything written above, the saved units included.
        if (prepare) prepare();
    });
}

// Called directly, it keeps the stored progress; only OpenBoard wipes it.
void BoardTest::Reopen(const Action& prepare) {
    Launch(MERGE_SCENE_NAME, prepare);
    ASSERT_TRUE(Await(WindowType::MergeWindow));
    StepSeconds(0.3f);
}

BoardTest::Ranks BoardTest::RanksOnBoard() {
    Ranks ranks;
    for (const UnitMergeInfo& entry : Board().UnitsInfo()) ranks.push_back(entry.unitInfo->Rank());
    // Sorted, so comparisons do not depend on which slot a unit stands on.
    std::ranges::sort(ranks);
    return ranks;
}

void BoardTest::DragBetween(Vector3 from, Vector3 to) {
    // Both ends are raised by UP from the given points. The steps between the events let frames
    // run, so that press, move and release are not handled as one.
    Input::PostPointerDown(BoardView::ToScreen(from + UP));
    Step(2);
    Input::PostPointerMove(BoardView::ToScreen(to + UP));
    Step(2);
    Input::PostPointerUp();
    StepSeconds(0.6f);
}

void BoardTest::Drag(int fromSlot, int toSlot) {
    const UnitBoard::Slots& slots = Board().TransformsToSpawn();
    DragBetween(slots.at(fromSlot)->Position(), slots.at(toSlot)->Position());
}

void BoardTest::DragToTrash(int slot) {
    DragBetween(Board().TransformsToSpawn().at(slot)->Position(), Board().Owner().Find("View/Trash")->Position());
}

void BoardTest::Tap(const std::string& button) {
    Drive("tap " + button);
    // The first steps give an ad time to freeze the clock; checked at once, the wait could end
    // before the ad began. Input is checked only after time runs again.
    Step(3);
    EXPECT_TRUE(StepUntil([] { return !Time::IsFrozen(); }));
    Step(3);
    EXPECT_TRUE(StepUntil([] { return !TouchManager::IsInputLocked(); }));
}

bool BoardTest::Shows(std::string_view text) {
    const Json labels = Drive("texts")["objects"];
    // The whole label has to match, not a part of it.
    return std::any_of(labels.begin(), labels.end(),
                       [text](const Json& found) { return found["text"].get<std::string>() == text; });
}

}  // namespace game
