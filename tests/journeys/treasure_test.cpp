/*
 * Follows treasure from the level where it is found to the place where it pays. Each test starts
 * in the same Fish level with progress set to suit, steers the finger after a key or a chest
 * carrier, and then lets the bot play on until the expected window opens. Keys lead through the
 * chest room, a carrier's chest to the merge board. The shared key walk contains fatal assertions,
 * which end only the helper, so its callers wrap it in ASSERT_NO_FATAL_FAILURE.
 */
#include "creatures/enemy/enemy_creature.h"
#include "game_support/meta_test.h"
#include "harness/bot/bot.h"
#include "harness/drive/object_report.h"
#include "journeys/binary_tails.h"
#include "meta/chestroom/chest.h"
#include "meta/chestroom/chest_room_controller.h"
#include "meta/merge/units/merge_chest.h"
#include "world/keys/chest_key.h"

namespace game {

// What is found in a shipped level, followed by touches alone to where it pays.
class Treasure : public MetaTest {
protected:
    void StartInTheKelpForest(int dna = 0, int restarts = 0) {
        Launch("SampleScene", [dna, restarts] {
            // Intro, DNA scene and tutorial are put out of the way, so that the windows awaited
            // later come in the order the tests expect.
            ProgressManager::SetCanShowIntroScreen(false);
            ProgressManager::SetCanShowDnaScene(false);
            ProgressManager::SetTutorialSteps(3);
            ProgressManager::SetEvolutionStateInBranch(Fish);
            ProgressManager::SetChunkIndexInBranchesLogic(1);
            ProgressManager::AddDnk(dna);
            ProgressManager::SetGameRestartCount(restarts);
        });
        ASSERT_TRUE(Await(WindowType::GameScreen));
    }
    // Swims towards what `findQuarry` names, and straight on while it names nothing.
    bool Chase(const std::function<const Component*()>& findQuarry, const std::function<bool()>& isCaught) {
        constexpr int MOST_FRAMES = 90 * 60;
        // The quarry is looked up anew on each round, since it may appear or vanish between
        // frames; no pointer to it is kept. The chase also ends with the level, or after 90 * 60 =
        // 5400 rounds.
        for (int frame = 0; frame < MOST_FRAMES && harness::RunningLevel() && !isCaught(); ++frame) {
            const Component* quarry = findQuarry();
            finger.Steer(quarry ? quarry->Owner().Position() - PlayerObject().Position() : FORWARD);
        }
        // The touch must end here, or the finger would still be steering when the bot or a tap
        // takes over.
        finger.Lift();
        // Asked once more, because the loop may have ended for want of time or of a level.
        return isCaught();
    }
    bool PlayUntilOpen(WindowType window) {
        return bot.PlayGame(200.f, [window] { return IsOpen(window); }).finished && Await(window);
    }
    void TapOn(const Component& thing) { finger.Tap(harness::ScreenPointOf(thing.Owner()).value()); }
    // Coins and DNA are added up so that a chest paying in either one shows as a rise.
    static float Wealth() { return ProgressManager::CoinsCount() + static_cast<float>(ProgressManager::DnkCount()); }

    // With `shouldDieAfterKey`, the player is struck down once the key is held.
    void TakeAKeyThroughTheChestRoom(bool shouldDieAfterKey = false) {
        ASSERT_TRUE(Chase([] { return Scenes::FindFirst<ChestKey>(); },
                          [] { return ChestRoomController::Instance().KeysCount() > 0; }));
        if (shouldDieAfterKey) {
            CurrentLevel().RestartPlayer();
            StepSeconds(2.f);
            // Nothing eaten shows that the level did begin again; the chest screen must then still
            // come, on the strength of the key taken before the death.
            ASSERT_EQ(Drive("state")["level"]["eaten"], 0);
        }
        ASSERT_TRUE(PlayUntilOpen(WindowType::ChestScreen));
        Settle();
        EXPECT_GT(ProgressManager::CoinsCount(), 0.f) << "the level has paid before the room";

        // Read only after the level's own pay has settled, so that the rise is the chest's.
        const float before = Wealth();
        TapOn(*Scenes::FindFirst<game::Chest>());
        StepSeconds(6.f);
        EXPECT_GT(Wealth(), before);
        EXPECT_THAT(BinaryTailsOnScreen(), testing::IsEmpty());
        Tap("Leave");
    }

    harness::FrameMeter frames;
    harness::Bot bot{frames};
    harness::Finger finger{frames};
};

TEST_F(Treasure, AKeyLeadsThroughTheChestRoomToTheBoardOnceInAState) {
    StartInTheKelpForest();
    ASSERT_NO_FATAL_FAILURE(TakeAKeyThroughTheChestRoom());
    ASSERT_TRUE(Await(WindowType::MergeWindow));

    Tap("Play");
    ASSERT_TRUE(Await(WindowType::GameScreen));
    // The same chunk as the first time, so the missing key is not just due to another level.
    EXPECT_EQ(Drive("state")["level"]["chunk"], 1);
    EXPECT_EQ(Scenes::FindFirst<ChestKey>(), nullptr);
}

TEST_F(Treasure, TheRoomPaysWholeCoinsAfterRestarts) {
    StartInTheKelpForest(/*dna=*/0, /*restarts=*/7);
    // A fraction in the purse would show as a long tail wherever a sum is printed unrounded.
    ProgressManager::SetCoinsCount(1234.567f);
    ASSERT_NO_FATAL_FAILURE(TakeAKeyThroughTheChestRoom());
    ASSERT_TRUE(Await(WindowType::MergeWindow));
    EXPECT_THAT(BinaryTailsOnScreen(), testing::IsEmpty());
}

TEST_F(Treasure, AKeyIsKeptThroughADeath) {
    StartInTheKelpForest();
    ASSERT_NO_FATAL_FAILURE(TakeAKeyThroughTheChestRoom(/*shouldDieAfterKey=*/true));
    EXPECT_TRUE(Await(WindowType::MergeWindow));
}

TEST_F(Treasure, ARareOfferThatIsDueFollowsTheChestRoom) {
    StartInTheKelpForest(/*dna=*/1000);
    ASSERT_NO_FATAL_FAILURE(TakeAKeyThroughTheChestRoom());
    // The offer must come before the board, and putting it off must still lead there.
    ASSERT_TRUE(Await(WindowType::BuyRareStageWindow));
    Tap("Later");
    EXPECT_TRUE(Await(WindowType::MergeWindow));
}

TEST_F(Treasure, ACarriersChestWaitsOnTheBoardAndOpensByATap) {
    StartInTheKelpForest();
    const auto findCarrier = []() -> const Component* {
        const std::vector<EnemyCreature*> enemies = Scenes::FindAll<EnemyCreature>();
        const auto carrier = std::ranges::find_if(enemies, &EnemyCreature::ShouldSpawnChest);
        // Null while no carrier is about, which makes Chase swim straight on until one turns up.
        return carrier == enemies.end() ? nullptr : *carrier;
    };
    ASSERT_TRUE(Chase(findCarrier, [] { return !ProgressManager::CollectedChests().empty(); }));
    ASSERT_TRUE(PlayUntilOpen(WindowType::MergeWindow));
    ASSERT_TRUE(StepUntil([] { return Scenes::FindFirst<MergeChest>() != nullptr; }));
    // By now the board has turned the collected chest into an object of its own and emptied the
    // list, so the chest cannot be handed out twice.
    EXPECT_THAT(ProgressManager::CollectedChests(), testing::IsEmpty());

    const Handle<MergeChest> chest = Scenes::FindFirst<MergeChest>();
    // Too early: with time still left on the chest, a tap must not open its window.
    TapOn(*chest);
    Settle();
    ASSERT_FALSE(IsOpen(WindowType::MergeChestWindow));

    // One second past the time left, so that the chest is surely ripe and not just on the edge.
    Drive(Format("clock {0}", chest->LeftTime() + 1));
    Step();
    // Worked out before the claim, since the chest is gone afterwards. The check allows a
    // hundredth for float rounding, and more coins than owed.
    const float owed = ProgressManager::CoinsCount() + chest->Reward();
    TapOn(*chest);
    ASSERT_TRUE(Await(WindowType::MergeChestWindow));
    Settle();
    Tap("Claim");
    EXPECT_GE(ProgressManager::CoinsCount(), owed - 0.01f);
    // The handle turns empty once the chest is destroyed.
    EXPECT_TRUE(StepUntil([chest] { return !chest; }));
}

}  // namespace game
