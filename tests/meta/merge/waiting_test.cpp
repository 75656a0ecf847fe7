/*
 * Plays eggs and chests on a merge board while their waits run, and checks what a merge, a tap, a
 * clock change or a skip does to the time left. A test lays out the board with OpenBoard, moves
 * units between numbered places with Drag, and lets time pass in two ways: the "clock" command
 * jumps the clock, while StepSeconds runs frames. Where a state is read straight after a jump, a
 * Step comes first so that the units notice it. Reopen loads the board again, which shows that
 * waits are saved.
 */
#include "meta/merge/board_test.h"
#include "meta/merge/units/merge_chest.h"
#include "meta/merge/units/unit_egg.h"

namespace game {

class Waiting : public BoardTest {
protected:
    // Waits in seconds: {1, 0} takes 600, {1, 1} takes 1200 and {2, 0} takes 6, short enough to
    // run through in frames.
    Waiting() {
        Configure("egg_info", R"({"eggStateInfo": {"m_keys": [1, 2], "m_values": [
            {"eggChunkInfo": {"m_keys": [0, 1], "m_values": [{"eggOpenTime": 600}, {"eggOpenTime": 1200}]}},
            {"eggChunkInfo": {"m_keys": [0], "m_values": [{"eggOpenTime": 6}]}}]}})");
    }
};

TEST_F(Waiting, EggsMergeOnlyWithEggsKeepTheirProgressAndHatchByTheClock) {
    OpenBoard({1, 1}, {{1, 0}, {1, 0}, {1, 1}});
    // This unit is already out of its egg, so the egg of the same rank dragged onto it stays apart
    // and four units remain.
    Board().CreateUnit(Clock::Now(), 1, 0, Board().TransformsToSpawn()[3], true, true, false);
    Drag(0, 3);
    EXPECT_EQ(RanksOnBoard().size(), 4u);

    // Both eggs have now waited 300 of 600 seconds, which is half. The merged egg keeps that half
    // of its own 1200, so 600 are left.
    Drive("clock 300");
    Drag(0, 1);
    ASSERT_TRUE(UnitOn(1)->IsInEgg());
    EXPECT_NEAR(UnitOn(1)->LeftTime(), 600, 10);
    EXPECT_EQ(NativeCalls("Fish_egg").size(), 1u);

    Drag(1, 2);
    EXPECT_TRUE(Shows("Let it hatch first!"));

    Reopen();
    EXPECT_TRUE(UnitOn(1)->IsInEgg());
    EXPECT_FALSE(UnitOn(3)->IsInEgg());
    Drive("clock 1200");
    Step(2);
    EXPECT_FALSE(UnitOn(1)->IsInEgg());
    EXPECT_TRUE(UnitOn(1)->Model().IsActiveSelf());
}

TEST_F(Waiting, AShellCracksInStages) {
    OpenBoard({2, 0}, {{2, 0}});
    const SceneObject& shell = *UnitOn(0)->Owner().GetComponentInChildren<UnitEgg>()->Owner().Find("Shell");
    // Six seconds over three looks make two for each; the last step reaches the sixth second, when
    // the egg hatches.
    for (const char* look : {"Whole", "Cracked", "Hatching"}) {
        for (const SceneObject* model : shell.Children()) EXPECT_EQ(model->IsActiveSelf(), model->Name() == look);
        StepSeconds(2.f);
    }
    EXPECT_FALSE(UnitOn(0)->IsInEgg());
}

TEST_F(Waiting, AnEggCanBeHeldAtItsLastStageAndAChestsWaitEnded) {
    OpenBoard({2, 0}, {{2, 0}});
    UnitEgg& egg = *UnitOn(0)->Owner().GetComponentInChildren<UnitEgg>();
    const float waited = egg.GetBlendShapeTimeDifference();
    StepSeconds(0.5f);
    EXPECT_NEAR(egg.GetBlendShapeTimeDifference() - waited, 0.5f, 0.02f) << "a whole shell counts its time";
    egg.StopTimer();
    egg.SetLastStage();
    Board().SpawnChest1Button();
    Board().Spawn();
    // Longer than the egg's 6 seconds, so an egg still closed afterwards was held by StopTimer.
    StepSeconds(8.f);
    EXPECT_EQ(RanksOnBoard(), (Ranks{{0, 0}, {2, 0}, {CHESTS, 0}})) << "the authored unit and the first chest";
    ASSERT_TRUE(UnitOn(0)->IsInEgg());
    EXPECT_TRUE(egg.Owner().Find("Shell/Hatching")->IsActiveSelf());

    MergeChest& chest = *Handle(Scenes::FindFirst<MergeChest>());
    EXPECT_FALSE(chest.CanOpen());
    chest.EndTimer();
    Step();
    EXPECT_TRUE(chest.CanOpen());
}

TEST_F(Waiting, ChestsMergeAndOpenByATapOnceReady) {
    OpenBoard({0, 1}, {{CHESTS, 0}, {CHESTS, 0}});
    Drive("clock 500");
    Drag(0, 1);
    EXPECT_EQ(RanksOnBoard(), (Ranks{{CHESTS, 1}}));
    EXPECT_NEAR(UnitOn(1)->CompletePercent(), 0.5f, 0.01f);
    EXPECT_EQ(Board().MainUnit()->Rank(), (UnitRank{0, 1}));

    // A drag that ends on the place where it began is a tap, which opens nothing while the chest
    // still waits.
    Drag(1, 1);
    EXPECT_FALSE(IsOpen(WindowType::MergeChestWindow));
    Drive("clock 1000");
    Drag(1, 2);
    EXPECT_FALSE(IsOpen(WindowType::MergeChestWindow)) << "a drag is no tap";
    Drag(2, 2);
    ASSERT_TRUE(Await(WindowType::MergeChestWindow));
    EXPECT_TRUE(ProgressManager::SavedUnitsList().empty());
    Tap("Claim");
    EXPECT_EQ(Coins(), 5000.f);
}

TEST_F(Waiting, AChestWithoutATimeIsReadyAndTheBestOneNeverMerges) {
    OpenBoard({1, 0}, {{CHESTS, 6}, {CHESTS, 6}, {CHESTS, 0}});
    EXPECT_TRUE(UnitOn(0)->CanOpen());
    Drag(0, 1);
    EXPECT_TRUE(Shows("The best chest there is!"));

    Drive("clock -5000");
    DragToTrash(2);
    EXPECT_THAT(Coins(), testing::AllOf(testing::Ge(0.f), testing::Lt(5.f))) << "a clock put back starts its wait over";
}

TEST_F(Waiting, AClockPutBackStartsAWaitOverAndDoesNotLengthenIt) {
    OpenBoard({1, 1}, {{1, 0}, {CHESTS, 0}});
    const auto waits = [this] { return std::array{UnitOn(0)->LeftTime(), UnitOn(1)->LeftTime()}; };
    const std::array whole = waits();
    const auto areWhole = testing::ElementsAre(testing::Le(whole[0] + 5), testing::Le(whole[1] + 5));
    Drive("clock -40000000");
    Step();
    EXPECT_THAT(waits(), areWhole);
    // Moves the clock during the reopening, so that the saved start of a wait lies in the future
    // when the board is loaded.
    Reopen([] { Clock::Shift(TimeSpan::FromSeconds(-8e7)); });
    EXPECT_THAT(waits(), areWhole);

    // The longest whole wait and 5 seconds more must do; a wait lengthened by the changes above
    // would still be running.
    Drive(fmt::format("clock {}", std::ranges::max(whole) + 5));
    Step();
    EXPECT_FALSE(UnitOn(0)->IsInEgg());
    EXPECT_TRUE(UnitOn(1)->CanOpen());
}

TEST_F(Waiting, TheSkipButtonStaysBetweenItsTwoThresholds) {
    Configure("skip_time_value", 10);
    Configure("skip_time_show_value", 20);
    Configure("skip_time_hide_value", 5);
    OpenBoard({1, 1}, {{1, 0}, {CHESTS, 0}});
    StepSeconds(2.5f);
    EXPECT_TRUE(Shows("10 min"));

    // The skip of 10 is in minutes, exactly the egg's 600 seconds, so one press hatches it. The
    // chest's wait is then between the thresholds, and the button must stay for a second press.
    Tap("Skip/Button");
    StepSeconds(1.f);
    EXPECT_FALSE(UnitOn(0)->IsInEgg());
    EXPECT_EQ(Board().CheckSkipTime(), ButtonState::None);
    Tap("Skip/Button");
    StepSeconds(1.f);
    EXPECT_FALSE(CanTap("Skip/Button"));

    Reopen();
    EXPECT_TRUE(UnitOn(1)->CanOpen());
}

}  // namespace game
