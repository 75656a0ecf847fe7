/*
 * Follows a new player through the intro video, the DNA merges and the guided first steps on the
 * board, then checks the later reminder for idle players. Progress is read from the saved flags
 * and the tutorial step, which must change at the right action and not before.
 */
#include "engine/video/video_player.h"
#include "meta/intro/dna_merge_controller.h"
#include "meta/merge/board/merge_scene_routing.h"
#include "meta/merge/board_test.h"
#include "meta/merge/tutorial/tutorial_manager.h"
#include "publisher/sdk/quor_kit_ui.h"

namespace game {

class FirstSteps : public BoardTest {
protected:
    bool AwaitFinger(float seconds) {
        const SceneObject& finger = *Scenes::FindFirst<TutorialManager>()->Owner().Find("Finger");
        // The finger is judged by its scale, and the reference is held while frames run, so the
        // scene must not change during the wait.
        return StepUntil([&finger] { return finger.LocalScale().x > 0.9f; }, seconds);
    }
};

TEST_F(FirstSteps, TheCartoonWaitsForPopupsAndIsSkippedByTwoTaps) {
    Launch(INTRO_SCENE_NAME);
    ASSERT_TRUE(Await(WindowType::IntroWindow));
    const VideoPlayer& video = *Scenes::FindFirst<VideoPlayer>();
    // The uncovered case comes last, so the video is playing again when the taps begin.
    for (const bool isCovered : {true, false}) {
        QuorKitUI::Instance()->SetIsPopupShowed(isCovered);
        Step();
        EXPECT_EQ(video.IsPlaying(), !isCovered);
    }

    Tap("Touches");
    EXPECT_TRUE(ProgressManager::CanShowIntroScreen());
    Tap("Touches");
    EXPECT_TRUE(AwaitScene(DNA_SCENE_NAME));
    EXPECT_FALSE(ProgressManager::CanShowIntroScreen());
    // The first letter is the Cyrillic es, not a Latin c; with a Latin c the call would not be
    // found.
    EXPECT_EQ(NativeCalls("\u0441artoon_skip").size(), 1u);
}

TEST_F(FirstSteps, ThreeMergesOfDnaLeadToTheBoard) {
    Launch(DNA_SCENE_NAME, [] {
        ProgressManager::SetCanShowIntroScreen(false);
        ProgressManager::SetCanShowMergeScreen(true);
    });
    ASSERT_TRUE(Await(WindowType::MergeDnaWindow));
    const std::vector<UnitMergeInfo> first = DnaMergeController::Instance().UnitsInfo();
    const auto unitsAfterDrag = [&](int from, int to) {
        DragBetween(first[from].transform->Position(), first[to].transform->Position());
        return DnaMergeController::Instance().UnitsInfo().size();
    };

    // The numbers mean places from the opening list, not units. The first pair becomes a cell on
    // place 1, which refuses the strand from place 2. That strand moves to the empty place 0,
    // merges with the one on place 3, and the two cells then end the scene.
    EXPECT_EQ(unitsAfterDrag(0, 1), 3u);
    EXPECT_EQ(unitsAfterDrag(2, 1), 3u) << "a strand does not merge with a cell";
    EXPECT_EQ(unitsAfterDrag(2, 0), 3u);
    EXPECT_EQ(unitsAfterDrag(0, 3), 2u);
    EXPECT_TRUE(ProgressManager::CanShowDnaScene());
    EXPECT_EQ(unitsAfterDrag(3, 1), 0u);
    EXPECT_TRUE(Await(WindowType::MergeWindow));
    EXPECT_FALSE(ProgressManager::CanShowDnaScene());
}

TEST_F(FirstSteps, TheFingerLeadsThroughBuyMergeAndPlay) {
    // The popup is enabled, yet Play is tapped right after the first merge with no window to
    // close.
    Configure("should_show_new_unit_popup", 1);
    OpenBoard({0, 0}, {}, [] { ProgressManager::SetTutorialSteps(0); });
    Tap("Play");
    EXPECT_FALSE(AwaitScene(SAMPLE_SCENE_NAME, 1.f));

    Tap("Buy");
    EXPECT_EQ(ProgressManager::TutorialSteps(), 1);
    StepSeconds(1.f);
    DragBetween(Board().UnitsInfo()[1].transform->Position(), Board().UnitsInfo()[0].transform->Position());
    EXPECT_EQ(ProgressManager::TutorialSteps(), 2);

    Tap("Play");
    EXPECT_EQ(ProgressManager::TutorialSteps(), 3);
    EXPECT_TRUE(AwaitScene(SAMPLE_SCENE_NAME));
}

TEST_F(FirstSteps, AnIdlePlayerIsRemindedOfAPairForAsLongAsItStands) {
    OpenBoard({1, 1}, {{1, 0}, {1, 1}, {1, 0}});
    // The first wait uses up its five seconds, so the reminder comes between five and ten seconds
    // of idling.
    EXPECT_FALSE(AwaitFinger(5.f));
    EXPECT_TRUE(AwaitFinger(5.f));

    Board().TakeUnit(*UnitOn(0));
    Board().SellUnit();
    // This gives the finger time to shrink before its scale is checked again.
    StepSeconds(2.f);
    EXPECT_FALSE(AwaitFinger(5.f));
}

}  // namespace game
