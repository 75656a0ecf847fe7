#include "core/cutscenes/cutscene_controller.h"
#include "meta/merge/board/merge_scene_routing.h"
#include "meta/merge/board_test.h"

namespace game {

using BoardStartUp = BoardTest;

TEST_F(BoardStartUp, SendsANewPlayerToWhatIsDue) {
    struct Case {
        int intro, dna, evolution;
        std::string_view scene;
    };
    for (const Case& due : {Case{1, 1, 1, INTRO_SCENE_NAME}, Case{0, 1, 1, DNA_SCENE_NAME},
                            Case{0, 0, 1, SAMPLE_SCENE_NAME}, Case{0, 0, 0, MERGE_SCENE_NAME}}) {
        Configure("should_show_intro", due.intro);
        Configure("should_show_dna_scene", due.dna);
        Configure("is_evolution_enabled", due.evolution);
        Launch(MERGE_SCENE_NAME);
        Step(5);
        EXPECT_EQ(Scenes::Active().Name(), due.scene);
        EXPECT_EQ(Coins(), 100.f) << "the first unit's price is granted once";
    }
    ASSERT_TRUE(Await(WindowType::MergeWindow));
    EXPECT_FALSE(CanTap("Play"));
}

TEST_F(BoardStartUp, ResumesACutsceneWithoutTouchingTheStoredBoard) {
    OpenBoard({1, 0}, {{1, 0}, {0, 1}});
    Launch(MERGE_SCENE_NAME, [] { CutsceneController::SetIsShowingCutsceneOnStart(true); });
    EXPECT_TRUE(AwaitScene("FishCutscene"));
    ASSERT_TRUE(Await(WindowType::MergeWindow, 30.f));
    EXPECT_EQ(RanksOnBoard(), (Ranks{{0, 1}, {1, 0}}));
}

TEST_F(BoardStartUp, GoesOnWhenTheCutsceneToResumeDoesNotExist) {
    Configure("evolution_branches_sequence", R"({"branches": [{"states": [17, 20, 40]}]})");
    OpenBoard({0, 0}, {{1, 0}}, [] {
        ProgressManager::SetEvolutionStateInBranch(EvolutionState::Alien);
        CutsceneController::SetIsShowingCutsceneOnStart(true);
    });
    EXPECT_EQ(RanksOnBoard(), (Ranks{{1, 0}}));
}

TEST_F(BoardStartUp, PaysForUnitsThatCannotStay) {
    for (const int areStonesLocked : {1, 0}) {
        Configure("are_stones_locked", areStonesLocked);
        OpenBoard({0, 2}, {{0, 1}, {0, 2}, {0, 0}, {0, 2}, {CHESTS, 0}, {0, 1}});
        EXPECT_EQ(RanksOnBoard(), (Ranks{{0, 1}, {0, 2}, {0, 2}, {CHESTS, 0}}));
        EXPECT_EQ(Coins(), 300.f);
        EXPECT_EQ(ProgressManager::SavedUnitsList().size(), 4u) << "saved at once, or a kill would pay again";
    }
    Configure("are_chests_enabled", 0);
    Reopen([] { Clock::Shift(TimeSpan::FromSeconds(500)); });
    EXPECT_EQ(RanksOnBoard().size(), 3u);
    EXPECT_NEAR(Coins(), 300.f + 1000.f, 10.f);

    OpenBoard({0, 2}, {{0, 0}, {0, 1}, {0, 2}, {0, 2}, {CHESTS, 0}});
    EXPECT_EQ(RanksOnBoard(), (Ranks{{0, 1}, {0, 2}, {0, 2}})) << "the surplus goes before the chests";
    EXPECT_NEAR(Coins(), 100.f, 5.f);
}

TEST_F(BoardStartUp, MendsADamagedSave) {
    Configure("evolution_reward", "{not json");
    OpenBoard({1, 99}, {}, [] {
        const SavedDateTime unreadable{.iso = "yesterday"};
        ProgressManager::SetSavedUnitsList({{-4, 7, 2, unreadable}, {1, -1, 2, unreadable}, {99, 0, 4, unreadable}});
    });
    TakeErrors();
    EXPECT_EQ(Board().MainUnit()->Rank(), (UnitRank{1, 2}));
    EXPECT_EQ(RanksOnBoard(), (Ranks{{0, 2}, {1, 0}, {CHESTS, 0}}));
    EXPECT_EQ(UnitOn(1)->SpawnTime(), LongAgo());
    EXPECT_EQ(Board().GetCurrentPrice(), 0.f);
}

TEST_F(BoardStartUp, PartsTwoUnitsOnOneSlotWithOrWithoutStones) {
    for (const int areLocked : {1, 0}) {
        Configure("are_stones_locked", areLocked);
        OpenBoard({1, 1}, {}, [] { ProgressManager::SetSavedUnitsList({{1, 0, 3, {}}, {1, 1, 3, {}}}); });
        ASSERT_TRUE(UnitOn(0) && UnitOn(1)) << areLocked;
        EXPECT_EQ(RanksOnBoard(), (Ranks{{1, 0}, {1, 1}}));
    }
}

TEST_F(BoardStartUp, FliesInTheChestsThatFitAndKeepsOrDropsTheRest) {
    for (const int areStored : {1, 0}) {
        Configure("are_chests_stored", areStored);
        OpenBoard({0, 0}, {{0, 0}, {0, 0}}, [] {
            ProgressManager::SetCollectedChests({RewardType::Chest2, RewardType::Chest1, RewardType::Chest2});
        });
        EXPECT_EQ(ProgressManager::SavedUnitsList().size(), 4u);
        EXPECT_EQ(ProgressManager::CollectedChests(), std::vector(areStored, RewardType::Chest2));
        EXPECT_FALSE(UnitOn(2)->Owner().IsActiveSelf());
        StepSeconds(4.f);
        EXPECT_TRUE(UnitOn(2)->Owner().IsActiveSelf() && UnitOn(3)->Owner().IsActiveSelf());
    }
}

}  // namespace game
