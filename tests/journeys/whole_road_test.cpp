/*
 * Checks the breadth and the length of the game with a bot that plays by touches. One sweep stages
 * the road levels of each played state and wins them, another opens each window sample, and both
 * look for bare keys among the texts on screen. A last test plays from a fresh launch to the end
 * of the road, then starts over. The sweeps quit the running application first, since each stages
 * its own.
 */
#include "core/level/level_manager.h"
#include "core/progress/progress_manager.h"
#include "game_support/game_test.h"
#include "harness/bot/bot.h"
#include "harness/bot/window_buttons.h"
#include "harness/gallery/road_level.h"
#include "harness/gallery/window_sample.h"
#include "interface/windows/touch_manager.h"
#include "journeys/bare_keys.h"

namespace game {

class EveryChunkOf : public GameTest, public testing::WithParamInterface<EvolutionState> {};

TEST_P(EveryChunkOf, IsWonByTouchesAlone) {
    Application::Quit();
    int played = 0;
    for (const harness::RoadLevel& level : harness::RoadLevel::All()) {
        // Each parameter walks the whole list and plays just the levels of its own state.
        if (level.state != GetParam()) continue;
        level.Stage({});
        harness::FrameMeter frames;
        frames.StepSeconds(1.f);
        EXPECT_EQ(Drive("state")["level"]["state"], EnumName(level.state));
        EXPECT_THAT(BareKeysOnScreen(), testing::IsEmpty()) << level.Name();
        // The bot has 150 seconds for a level; running out counts as not won.
        EXPECT_TRUE(harness::Bot(frames).PlayLevel(150.f).won) << level.Name();
        Application::Quit();
        ++played;
    }
    // Without this, a state with no levels in the list would pass having played nothing.
    EXPECT_GE(played, 3);
}

// A state kept in this list needs at least three road levels, or the count at the end of
// EveryChunkOf fails.
std::vector<EvolutionState> PlayedStates() {
    std::vector<EvolutionState> states = EnumValues<EvolutionState>();
    std::erase(states, EvolutionState::None);
    std::erase(states, EvolutionState::Chest);
    return states;
}

INSTANTIATE_TEST_SUITE_P(Road, EveryChunkOf, testing::ValuesIn(PlayedStates()),
                         [](const auto& test) { return EnumName(test.param); });

// The parameter is an index into the window samples; the sample's own name becomes the test's
// name.
class EveryWindow : public GameTest, public testing::WithParamInterface<size_t> {};

TEST_P(EveryWindow, OpensWithItsTextsAndLeavesInputFree) {
    Application::Quit();
    harness::WindowSample::All().at(GetParam()).Stage({412, 960});
    EXPECT_THAT(BareKeysOnScreen(), testing::IsEmpty());
    // Input may still be locked while the window opens, so the test waits for the lock to go
    // rather than checking it at once.
    EXPECT_TRUE(StepUntil([] { return !TouchManager::IsInputLocked(); }));
}

// The samples are only all there once main() runs, which is when this list is made.
INSTANTIATE_TEST_SUITE_P(Gallery, EveryWindow, testing::Range<size_t>(0, harness::WindowSample::All().size()),
                         [](const auto& test) { return harness::WindowSample::All().at(test.param).name; });

class LongPlay : public GameTest {};

TEST_F(LongPlay, ReachesTheMuseumInTwoToFourHoursAndCanStartOver) {
    static constexpr float HOUR = 3600.f;
    Launch();
    std::map<int, int> levelsByBestUnit;
    // Counts ended levels, won or lost, under the main unit held at that moment.
    LevelManager::OnLevelEnded.Add(this, [&] { ++levelsByBestUnit[ProgressManager::MainUnitIndex()]; });
    harness::FrameMeter frames;
    harness::Bot bot(frames);
    // The limit of four hours is the upper bound of the test; the lower one is checked on the
    // seconds taken.
    const harness::Bot::GameResult road = bot.PlayGame(4.f * HOUR);
    ASSERT_TRUE(road.finished) << "stuck at " << road.state << ": " << Drive("state");
    EXPECT_GT(road.seconds, 2.f * HOUR);
    // No main unit may see more than five levels end, so progress must not stall anywhere along
    // the road.
    EXPECT_THAT(levelsByBestUnit, testing::Each(testing::Pair(testing::_, testing::Le(5))));

    ASSERT_TRUE(bot.PlayGame(60.f, [] { return IsOpen(WindowType::RestartWindow); }).finished);
    ASSERT_TRUE(Await(WindowType::RestartWindow));
    harness::Finger finger(frames);
    ASSERT_TRUE(harness::PressButton(finger, {"restartButton"}));
    // Noted after the restart button is pressed, so the next wait asks for exactly one more
    // completed level: from 150 it would wait for 151.
    const int levels = ProgressManager::SummaryLastCompletedLevel();
    EXPECT_TRUE(
        bot.PlayGame(200.f, [levels] { return ProgressManager::SummaryLastCompletedLevel() == levels + 1; }).finished);
    EXPECT_EQ(ProgressManager::GameRestartCount(), 1);
    EXPECT_EQ(ProgressManager::EvolutionStateInBranch(), EvolutionState::Bacteria);
}

}  // namespace game
