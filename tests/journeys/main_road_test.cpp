/*
 * Plays the opening of the game as a new player would and checks what is shown, reported and
 * stored on the way. The longest test lets the bot go from the splash to the Fish levels, then
 * launches again with the clock eight hours on and compares the progress with what was noted
 * before. The others win the first level by plain dragging, and compare the state's hash between
 * seeded runs.
 */
#include "core/progress/progress_manager.h"
#include "engine/storage/store.h"
#include "game_support/game_test.h"
#include "harness/bot/bot.h"
#include "journeys/bare_keys.h"

namespace game {

class MainRoad : public GameTest {
protected:
    bool PlayUntil(const std::function<bool()>& condition, float seconds = 120.f) {
        // The check for bare keys rides on the condition, so it is made each time the bot asks
        // whether it is done, not just at the end.
        const auto isThere = [&] {
            EXPECT_THAT(BareKeysOnScreen(), testing::IsEmpty());
            return condition();
        };
        return bot.PlayGame(seconds, isThere).finished;
    }
    // The second argument of each call.
    std::vector<std::string> FunnelSteps() {
        std::vector<std::string> steps;
        // Cut at its quotes, a call like f("a", "b") gives f( then a, the comma, b and the
        // bracket, so the second argument is at index 3. A call with fewer quotes makes at()
        // throw.
        for (const std::string& call : NativeCalls("trackTutorialStep")) steps.emplace_back(Split(call, '"').at(3));
        return steps;
    }

    harness::FrameMeter frames;
    harness::Bot bot{frames};
};

TEST_F(MainRoad, TakesANewPlayerFromTheSplashToAFishAndKeepsThatOverNight) {
    std::vector<std::string> scenes;
    Launch();
    // Hears only of scenes loaded from here on, so the list checked below leaves out whatever
    // Launch itself has already loaded.
    Scenes::OnLoaded.Add(this, [&scenes](Scene& scene, LoadMode) { scenes.push_back(scene.Name()); });
    ASSERT_TRUE(Await(WindowType::GameScreen));
    EXPECT_EQ(Drive("state")["level"],
              Json::parse(R"({"state": "Bacteria", "chunk": 0, "started": false, "eaten": 0, "goal": 10})"));

    ASSERT_TRUE(PlayUntil([] { return IsOpen(WindowType::MergeWindow); }));
    EXPECT_THAT(scenes, testing::ElementsAre("SampleScene", "MergeScene", "IntroScene", "DnaMergeScene", "MergeScene"));
    EXPECT_EQ(Store::GetInt("last_completed_level"), 1);
    EXPECT_GT(Store::GetFloat("coins_count"), 0.f);
    EXPECT_GT(Store::GetInt("dnk_count"), 0);
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(Store::GetInt("intro_screen_show", -1), 0);
    EXPECT_EQ(Store::GetInt("dna_scene_show", -1), 0);

    ASSERT_TRUE(PlayUntil([] { return harness::RunningLevel() != nullptr; }));
    EXPECT_GE(Drive("state")["level"]["chunk"], 1) << "the second level is that of the new best unit";

    // The state is asked for only while a level runs, since the board and the cutscenes come in
    // between. The evolution takes several levels, hence the longer limit.
    ASSERT_TRUE(
        PlayUntil([this] { return harness::RunningLevel() && Drive("state")["level"]["state"] == "Fish"; }, 600.f));
    EXPECT_THAT(scenes, testing::Contains(testing::HasSubstr("Fish"))) << "the evolution's cutscene";
    ASSERT_TRUE(PlayUntil([] { return IsOpen(WindowType::MergeWindow); }, 200.f));
    const std::vector<std::string> steps = FunnelSteps();
    // Has to stop the test when it fails, for the next check reads fifteen steps from the start of
    // the list. Later steps are left open.
    ASSERT_GE(steps.size(), 15u);
    EXPECT_THAT(std::vector(steps.begin(), steps.begin() + 15),
                testing::ElementsAre("start_loading", "finish_loading", "first_tap", "first_food", "50%_level",
                                     "last_food", "result_screen", "claim_tap", "creature_tap", "buy_button",
                                     "creature_merge", "play_button", "second_level_started", "second_level_first_food",
                                     "second_level_completed"));

    Drive("pause");
    const float coins = ProgressManager::CoinsCount();
    const std::string board = Store::GetString("saved_units");
    const int chunk = ProgressManager::ChunkIndexInBranchesLogic();
    const DateTime evening = Clock::Now();
    // 8 * 3600 is 28,800 seconds. The evening is read before the launch and copied into the
    // callback, so the new time counts from when play stopped.
    Launch({}, [evening] { Clock::UseVirtualTime(evening.AddSeconds(8 * 3600)); });
    ASSERT_TRUE(Await(WindowType::GameScreen));
    EXPECT_EQ(ProgressManager::CoinsCount(), coins);
    EXPECT_EQ(Store::GetString("saved_units"), board);
    EXPECT_EQ(Drive("state")["level"]["state"], "Fish");
    EXPECT_EQ(Drive("state")["level"]["chunk"], chunk);
    EXPECT_TRUE(PlayUntil([] { return IsOpen(WindowType::OfflineWindow); }, 200.f));
}

// As a person would who has understood nothing but that: no eye for danger, and five decisions a second.
TEST_F(MainRoad, DraggingTowardsTheNearestFoodWinsTheFirstLevel) {
    Launch();
    ASSERT_TRUE(Await(WindowType::GameScreen));
    StepSeconds(3.f);
    Drive("down 270 700");
    for (int move = 0; move < 300 && !IsOpen(WindowType::WinScreen); ++move) {
        const Json player = Drive("find Player")["objects"].at(0)["position"];
        // Stands for a point far ahead: with no enemy nearer than 1000, the player walks straight
        // on.
        Vector2 nearest(0.f, 1000.f);
        const Json enemies = Drive("find EnemyCreature")["objects"];
        for (const Json& enemy : enemies) {
            const Vector2 offset(enemy["position"][0].get<float>() - player[0].get<float>(),
                                 enemy["position"][2].get<float>() - player[2].get<float>());
            if (Length(offset) < Length(nearest)) nearest = offset;
        }
        // The finger went down at (270, 700) and is kept 60 pixels from there. Screen y grows
        // downwards, so forward is subtracted: food at an offset of (3, 4) has the direction (0.6,
        // 0.8) and puts the finger at (306, 652).
        Drive(fmt::format("move {} {}", 270.f + Normalized(nearest).x * 60.f, 700.f - Normalized(nearest).y * 60.f));
        Drive("step 12");
    }
    EXPECT_TRUE(IsOpen(WindowType::WinScreen));
    EXPECT_THAT(NativeCalls("trackLevelFailed"), testing::IsEmpty());
}

TEST_F(MainRoad, RepeatsExactlyWithTheSameSeedAndNotWithAnother) {
    const auto hashAfterPlaying = [this](uint64_t seed) {
        Restart({.seed = seed});
        Application::Boot();
        // A new bot for each run, so that nothing it remembers from the last one can change the
        // play.
        harness::Bot(frames).PlayGame(70.f);
        return Drive("state")["hash"];
    };
    const Json hash = hashAfterPlaying(5);
    EXPECT_EQ(hashAfterPlaying(5), hash);
    // Guards the check above, which a hash that never changed would pass as well.
    EXPECT_NE(hashAfterPlaying(6), hash);
}

}  // namespace game
