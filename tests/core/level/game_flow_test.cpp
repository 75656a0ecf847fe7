/*
 * Drives the game from launch through splash, levels, windows and cutscenes to the merge scene,
 * and checks which scene or window follows which event. Tests set saved progress or configuration
 * first, then launch or open a level, and step frames until a condition holds or its limit runs
 * out. Progress and the cutscene flag are static state, so a launch acts on what was set before
 * it. Several tests also wait for a scene that must not come, to show that an open window holds
 * the flow back.
 */
#include "core/cutscenes/cutscene_controller.h"
#include "core/cutscenes/timeline_manager.h"
#include "core/flow/game_manager.h"
#include "core/fog/fog_info.h"
#include "core/progress/progress_manager.h"
#include "core/splash/splash_screen.h"
#include "engine/input/screen.h"
#include "game_support/level_test.h"
#include "game_support/screen_pictures.h"
#include "interface/windows/touch_manager.h"
#include "interface/windows/window_manager.h"
#include "meta/evolution/states/evolution_state_manager.h"
#include "world/chunks/creature_chunk.h"
#include "world/road/custom_generator.h"

namespace game {

class GameFlow : public LevelTest {
protected:
    // A failed assertion returns from this helper only, so the calling test would run on with the
    // splash still loading.
    void LaunchThroughSplash() {
        Launch();
        ASSERT_TRUE(StepUntil([] { return !SplashScreen::IsLoading(); }));
    }
    static std::string CutsceneIntoFish() {
        return EvolutionStateManager::Instance().GetEvoluteCutsceneName(EvolutionState::Fish, EvolutionState::Bacteria);
    }
    // The road is moved on after the level is open, so the level that is won is the one already
    // made, while the generator reports the stage as completed. The loop has no bound of its own
    // and relies on IncrementLevel reaching the end of the stage.
    void WinLastLevelOfStage() {
        OpenLevel();
        CustomGenerator& road = *CustomGenerator::Instance();
        while (!road.IsCurrentEvolutionCompleted()) road.IncrementLevel();
        WinLevel();
    }
    static void Close(WindowType window) { WindowManager::Instance().Hide(window); }
};

TEST_F(GameFlow, TheSplashUncoversALevelInItsOwnFogAndReportsOnlyTheFirstStart) {
    LaunchThroughSplash();
    EXPECT_EQ(Scenes::Active().Name(), "SampleScene");
    EXPECT_TRUE(Fog::Current().isEnabled);
    EXPECT_TRUE(TouchManager::IsInputLocked());
    StartLevel();
    for (const char* step : {"start_loading", "finish_loading", "first_tap"})
        EXPECT_THAT(NativeCalls(step), testing::SizeIs(1)) << step;

    // The second launch happens within the same test. The fragment "_loading" stands for both
    // start_loading and finish_loading, so neither may be sent again.
    LaunchThroughSplash();
    EXPECT_THAT(NativeCalls("_loading"), testing::IsEmpty());
}

// The hill, the beach and the sea that the first creatures stand on reach both sides of a window of any shape.
TEST_F(GameFlow, TheSplashsShoreSpansTheWholeWindowAtEveryShape) {
    for (const Vector2Int& shape : WINDOW_SHAPES) {
        // The window gets its shape inside the callback passed to Launch. Ten frames later the
        // splash must still be loading, otherwise there would be no shore to measure.
        Launch({}, [&] { Screen::Resize(shape.x, shape.y); });
        Step(10);
        ASSERT_TRUE(SplashScreen::IsLoading());
        SceneObject& shore = *Handle(Scenes::FindFirst<SplashScreen>()->Owner().Find("Canvas/Shore"));
        // The same frame is drawn with and without the shore. A column in which the two pictures
        // differ is one the shore paints, so a column without a difference is a gap.
        const std::vector<bool> covered = ColumnsThatDiffer(PictureWithout({}), PictureWithout({&shore}));
        EXPECT_EQ(BareColumns(covered), "") << ShapeName(shape);
    }
}

// A replay needs both the raised flag and a stage that has a cutscene leading into it, so the
// stage is saved as Fish before the launch. While the cutscene runs, no level may exist.
TEST_F(GameFlow, AnUnfinishedCutsceneIsReplayedOnceAfterTheSplash) {
    ProgressManager::SetEvolutionStateInBranch(EvolutionState::Fish);
    CutsceneController::SetIsShowingCutsceneOnStart(true);
    int requests = 0;
    CutsceneController::OnCutsceneStart.Add(this, [&] { ++requests; });
    LaunchThroughSplash();
    ASSERT_TRUE(AwaitScene(CutsceneIntoFish()));
    EXPECT_EQ(requests, 1);
    EXPECT_FALSE(LevelManager::Instance().level);

    EXPECT_TRUE(StepUntil([] { return !CutsceneController::IsShowingCutsceneOnStart(); }, 30.f));
    EXPECT_TRUE(AwaitScene("MergeScene"));
}

// Here the flag is raised without a stage being set. The launch has to lower the flag itself, or
// it would stay raised with nothing to replay.
TEST_F(GameFlow, WithNoCutsceneToReplayTheLevelIsMade) {
    CutsceneController::SetIsShowingCutsceneOnStart(true);
    LaunchThroughSplash();
    EXPECT_FALSE(CutsceneController::IsShowingCutsceneOnStart());
    StartLevel();
}

TEST_F(GameFlow, TheFirstRequestForASceneWins) {
    OpenLevel();
    ProgressManager::SetCanShowMergeScreen(true);
    CutsceneController::Instance().OpenSceneAfterFade("MergeScene");
    // This request arrives while the first is still under way. It must be dropped rather than
    // queued, which is why the test goes on waiting for ThemeSample after MergeScene has opened.
    CutsceneController::Instance().OpenSceneAfterFade("ThemeSample");
    EXPECT_TRUE(AwaitScene("MergeScene"));
    EXPECT_FALSE(AwaitScene("ThemeSample", 2.f));
}

TEST_F(GameFlow, ASceneWithoutAFadeIsLeftAtOnce) {
    Launch("EffectsSample");
    CutsceneController::Instance().OpenSceneAfterFade("ThemeSample");
    ASSERT_TRUE(AwaitScene("ThemeSample", 1.f));
    CutsceneController::Instance().OpenSceneAfterFade("EffectsSample");
    EXPECT_TRUE(AwaitScene("EffectsSample", 1.f));
}

TEST_F(GameFlow, AsksForARatingOnceAndShowsAdsOnlyAfterThat) {
    int prompts = 0;
    GameManager::OnRateUsShowed.Add(this, [&] { ++prompts; });
    ProgressManager::SetSummaryLastCompletedLevel(2);
    // Each pair holds the running total of prompts and the number of ads after that win. With 2
    // levels completed beforehand, the first win brings neither, the second brings the prompt but
    // no ad, and the third brings an ad while the total stays at 1.
    for (const auto& [promptsSoFar, ads] : {std::pair{0, 0u}, {1, 0u}, {1, 1u}}) {
        OpenLevel();
        StartLevel();
        Eat(10);
        // The rating window can come up before the win screen, so either one ends the wait.
        // Closing RateUs in each round, even when it did not open, lets the win screen be awaited
        // the same way every time.
        ASSERT_TRUE(StepUntil([&] { return IsOpen(WindowType::WinScreen) || IsOpen(WindowType::RateUs); }));
        Close(WindowType::RateUs);
        ASSERT_TRUE(Await(WindowType::WinScreen));
        StepSeconds(2.f);
        EXPECT_EQ(prompts, promptsSoFar);
        EXPECT_EQ(NativeCalls("ad_interstitial_level_completed").size(), ads);
    }
}

TEST_F(GameFlow, TheRareStateOfferStaysUpUntilItIsAnswered) {
    ProgressManager::SetDnkCount(1'000'000);
    OpenLevel();
    WinLevel();
    Claim();
    ASSERT_TRUE(Await(WindowType::BuyRareStageWindow));
    // The merge scene has to stay away for as long as the offer is unanswered. Only the tap on
    // Later lets the flow go on.
    EXPECT_FALSE(AwaitScene("MergeScene", 4.f));
    Drive("tap Later");
    EXPECT_TRUE(AwaitScene("MergeScene"));
}

TEST_F(GameFlow, ABoughtRareStateIsShownBeforeTheSceneChanges) {
    ProgressManager::SetDnkCount(1'000'000);
    OpenLevel();
    WinLevel();
    Claim();
    ASSERT_TRUE(Await(WindowType::BuyRareStageWindow));
    StepSeconds(1.f);
    Drive("tap Accept");
    ASSERT_TRUE(Await(WindowType::PlayRareStageScreen));
    EXPECT_FALSE(AwaitScene("MergeScene", 3.f));
    Drive("tap Accept");
    // A cutscene scene is recognised by the end of its name, so the test does not depend on which
    // rare state was offered.
    EXPECT_TRUE(StepUntil([] { return Scenes::Active().Name().ends_with("Cutscene"); }));
    EXPECT_TRUE(AwaitScene("MergeScene", 30.f));
}

// Each branch holds a single stage, so finishing Bacteria completes the branch as well as the
// stage. Rare states are switched off so that their offer does not come between the claim and the
// branches screen.
TEST_F(GameFlow, ACompletedBranchOpensTheBranchesScreen) {
    Configure("is_rare_states_available", 0);
    Configure("evolution_branches_sequence", R"({"branches": [{"states": ["Bacteria"]}, {"states": ["Fish"]}]})");
    WinLastLevelOfStage();
    Claim();
    ASSERT_TRUE(Await(WindowType::BranchesScreen, 20.f));
    // The handle turns false once its level is destroyed, which shows that closing the screen
    // replaced the level that was won.
    const Handle<Level> won = CurrentLevel();
    Close(WindowType::BranchesScreen);
    EXPECT_TRUE(StepUntil([&] { return !won; }));
}

TEST_F(GameFlow, ACompletedStageLeadsOverTheRoadMapAndTheEvolveScreenIntoItsCutscene) {
    WinLastLevelOfStage();
    Claim();
    ASSERT_TRUE(Await(WindowType::RoadmapWindow, 20.f));
    Close(WindowType::RoadmapWindow);
    ASSERT_TRUE(Await(WindowType::EvolveScreen));
    EXPECT_FALSE(AwaitScene("MergeScene", 3.f));
    Close(WindowType::EvolveScreen);
    EXPECT_TRUE(AwaitScene(CutsceneIntoFish()));
}

TEST_F(GameFlow, PausingNotesTheTimeForTheOfflineIncome) {
    OpenLevel();
    Application::SetPaused(true);
    const DateTime pausedAt = Clock::Now();
    // The clock moves on by a minute before the game resumes. Had the time been noted on resuming,
    // it would be 60 seconds later than pausedAt.
    Clock::Shift(TimeSpan::FromSeconds(60));
    Application::SetPaused(false);
    EXPECT_EQ(ProgressManager::ApplicationExitTime(), pausedAt);
    EXPECT_FALSE(ProgressManager::WasOfflinePicked());
}

TEST_F(GameFlow, ALevelLeftInMidPlayIsMadeAnewAndCanBeWon) {
    OpenLevel();
    // The two ways out are a direct call to RestartGame and a flag that the game has to notice
    // while it is stepped. Both must destroy the level and make another that can be started.
    for (const Action& leave : {Action([] { GameManager::Instance().RestartGame(); }),
                                Action([] { GameManager::Instance().isNeedExitFromLevel = true; })}) {
        StartLevel();
        const Handle<Level> left = CurrentLevel();
        leave();
        ASSERT_TRUE(StepUntil([&] { return !left; }));
        StepSeconds(3.f);
    }
    WinLevel();
    // Only the win counts: the two levels left before it add nothing to the total.
    EXPECT_EQ(ProgressManager::SummaryLastCompletedLevel(), 1);
}

TEST_F(GameFlow, ALevelThatEndsInFailureOpensTheLoseScreenAndIsNotCounted) {
    OpenLevel();
    StartLevel();
    CurrentLevel().EndLevel(false, 0.f, false, true);
    CurrentLevel().ExitLevel(true, true);
    // The lose screen comes with a delay. At 2.9 seconds it must still be closed, and only the
    // wait below may see it open.
    StepSeconds(2.9f);
    EXPECT_FALSE(IsOpen(WindowType::LoseScreen));
    EXPECT_TRUE(Await(WindowType::LoseScreen));
    EXPECT_EQ(ProgressManager::SummaryLastCompletedLevel(), 0);
    EXPECT_FALSE(ProgressManager::CanShowMergeScreen());
}

TEST_F(GameFlow, ASkippedCutsceneCountsAsSeen) {
    OpenLevel();
    CutsceneController::Instance().TryShowCutscene(CutsceneIntoFish(), false);
    ASSERT_TRUE(StepUntil([] { return Scenes::FindFirst<TimelineManager>() != nullptr; }));
    Step(2);
    // The flag is raised while the cutscene plays, so that a game closed in the middle replays it.
    // ForceEndCutscene has to lower it at once, before the scene changes, or the skipped cutscene
    // would come back at the next launch.
    ASSERT_TRUE(CutsceneController::IsShowingCutsceneOnStart());
    Scenes::FindFirst<TimelineManager>()->ForceEndCutscene();
    EXPECT_FALSE(CutsceneController::IsShowingCutsceneOnStart());
    EXPECT_TRUE(AwaitScene("MergeScene", 2.f));
}

}  // namespace game
