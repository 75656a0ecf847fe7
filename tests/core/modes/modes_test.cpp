/*
 * Covers three ways to play beside the ordinary level: a bonus level that counts coins against a
 * clock, an endless mode that pays at rising thresholds until the player finishes, and missions to
 * eat a special creature. Settings and tables are written before the level opens, and the tests
 * then feed the player and compare coins, chests and bar positions with the table. BonusLevel is
 * LevelTest under another name, while the other two groups have fixtures that hold their shared
 * table or mission list.
 */
#include "core/input/joystick.h"
#include "core/modes/bonus/bonus_level_controller.h"
#include "core/modes/infinite/infinite_game_component_system.h"
#include "core/modes/infinite/infinite_game_ui.h"
#include "core/modes/infinite/infinite_progress_bar_element.h"
#include "core/modes/missions/mission_manager.h"
#include "core/progress/progress_manager.h"
#include "creatures/creature/creature.h"
#include "creatures/player/player.h"
#include "engine/ui/ui.h"
#include "game_support/level_test.h"
#include "interface/hud/game/bonus_level_ui_controller.h"
#include "world/chunks/creature_chunk.h"
#include "world/road/custom_generator.h"
#include "world/spawning/enemy_spawner.h"

namespace game {

using BonusLevel = LevelTest;

// Both modes are asked for at once, and the bonus level must still end by itself instead of
// running on as an endless one.
TEST_F(BonusLevel, StartsByItselfCountsCoinsAndEndsEvenInTheInfiniteMode) {
    Configure("is_infinite_game", 1);
    OpenLevel(R"("CreatureChunk": {"chunkType": "Bonus"})");
    EXPECT_TRUE(CurrentLevel().IsLevelStarted());
    Eat(30);
    // Food in a bonus level goes to the coin counter and leaves the level's own count alone, so it
    // cannot complete the level by its goal.
    EXPECT_EQ(CurrentLevel().CreaturesConsumed(), 0);
    EXPECT_EQ(BonusLevelController::Instance().CoinsCount(), 30);

    // Nothing in the test ends the level, so the long limit leaves room for its time to run out.
    ASSERT_TRUE(Await(WindowType::BonusScreen, 60.f));
    EXPECT_EQ(ProgressManager::SummaryLastCompletedLevel(), 1);
    EXPECT_EQ(ProgressManager::DnkCount(), 0);

    const Handle<Level> played = CurrentLevel();
    Claim(WindowType::BonusScreen);
    ASSERT_TRUE(StepUntil([&] { return !played; }));
    EXPECT_EQ(CurrentLevel().Owner().Name(), "Level 2");
    EXPECT_EQ(BonusLevelController::Instance().CoinsCount(), 0);
}

class InfiniteMode : public LevelTest {
protected:
    // With the goal of 10, the thresholds are 10 and 25, then 28, 31...
    static constexpr auto TABLE =
        R"({"rewardInfos": [{"eatenCreaturesMultiplier": 1, "rewardType": 15, "rewardValue": 2},
                                                      {"eatenCreaturesMultiplier": 2.5, "rewardType": 1, "rewardValue": 3}]})";

    // The goal of 10 is fixed here because the thresholds are multiples of it: a multiplier of 2.5
    // gives 25. The settings must be in place before OpenLevel, and a test may call this again for
    // another level.
    void Open(std::string_view table) {
        Configure("is_infinite_game", 1);
        Configure("infinite_reward_info", table);
        OpenLevel(R"("CreatureChunk": {"creaturesEatenForWin": 10})");
        StartLevel();
    }
    // The system belongs to the current level, so it is looked up on each call and not kept across
    // a new Open.
    static InfiniteGameComponentSystem& System() {
        return *CurrentLevel().GetLevelSystem<InfiniteGameComponentSystem>();
    }
};

TEST_F(BonusLevel, ATimedOneSpeedsThePlayerUpAndCountsDownFromItsTitleOn) {
    Configure("is_bonus_level_available", 1);
    OpenLevel();
    BonusLevelController& bonus = BonusLevelController::Instance();
    CustomGenerator& road = *CustomGenerator::Instance();
    // The offset counts chunks from the current one to the stage's bonus level. One chunk further
    // there must be no settings.
    const int offset = road.GetBonusLevelIndexForState(EvolutionState::Bacteria) - road.CurrentChunkIndex();
    EXPECT_FALSE(bonus.GetBonusLevelInfo(*CurrentLevel().chunk, offset + 1));
    const BonusLevelByChunkInfo* settings = bonus.GetCurrentBonusLevelInfo(*CurrentLevel().chunk, offset);
    ASSERT_TRUE(settings && settings->timeOnLevel > 0);

    bonus.StartBonusLevel();
    const Creature& hero = *CurrentLevel().playerCreature;
    EXPECT_FLOAT_EQ(hero.CurrentSpeed(), hero.DefaultSpeed() * settings->speedMultiply);
    // This second passes before the title hides and must not count. Together with the next step,
    // 0.9 seconds more than the allowed time have gone by, yet the level still runs. Only 0.2
    // seconds later is it over.
    StepSeconds(1.f);
    BonusLevelUIController::OnBonusLevelTitleHide.Raise();
    StepSeconds(static_cast<float>(settings->timeOnLevel) - 0.1f);
    EXPECT_TRUE(bonus.IsBonusLevelStarted());
    StepSeconds(0.2f);
    EXPECT_FALSE(bonus.IsBonusLevelStarted());
}

TEST_F(InfiniteMode, PaysEveryThresholdThatIsPassedUntilThePlayerFinishes) {
    // The stage is moved on from the first one, because the first stage pays coins where the table
    // gives chests.
    ProgressManager::SetEvolutionStateInBranch(EvolutionState::Fish);
    Configure("evolution_reward",
              R"({"evolutionPrices": {"Fish": {"evolutionStatePrices": {"0": {"price": 200, "levelReward": 50}}}}})");
    Open(TABLE);
    Eat(5);
    EXPECT_FLOAT_EQ(System().CurrentRewardProgress(), 0.5f);
    // With 29 eaten, the thresholds 10, 25 and 28 are all passed, two of them in one meal. The
    // first pays 2 times the level reward of 50, so 100 coins. The other two pay 3 chests each, so
    // 6, and the bar stands at reward 3.
    Eat(24);
    StepSeconds(4.f);
    EXPECT_FALSE(CurrentLevel().IsLevelEnded());
    EXPECT_EQ(ProgressManager::CoinsCount(), 100.f);
    EXPECT_EQ(ProgressManager::CollectedChests(), std::vector(6, RewardType::Chest2));
    EXPECT_EQ(System().CurrentRewardProgress(), 0.f);
    EXPECT_EQ(Scenes::FindFirst<InfiniteProgressBarElement>()->RewardIndex(), 3);

    Drive("tap Finish");
    EXPECT_TRUE(Await(WindowType::WinScreen));
}

// The bar is read by its count and by how far its rewards have slid towards the goal.
TEST_F(InfiniteMode, ADeathTakesTheBarBackToTheLevelsCountAndPaysNoRewardTwice) {
    Open(TABLE);
    const InfiniteGameUi& hud = *Scenes::FindFirst<InfiniteGameUi>();
    const Label& count = *hud.Owner().Find("Bar/Eaten/Count")->GetComponent<Label>();
    // The second of waiting lets the bar finish moving. The result is its share of the way to the
    // goal mark: 0 at the start, 1 at the goal.
    const auto slid = [&] {
        StepSeconds(1.f);
        const float goal = hud.Owner().Find("Bar/Rewards/Goal")->LocalPosition().x;
        return Scenes::FindFirst<InfiniteProgressBarElement>()->Owner().LocalPosition().x / goal;
    };
    Eat(14);
    const float paid = ProgressManager::CoinsCount();
    ASSERT_GT(paid, 0.f);

    CurrentLevel().player->OnNeedRestart.Raise();
    EXPECT_EQ(CurrentLevel().CreaturesConsumed(), 0);
    EXPECT_EQ(count.Text(), "0") << "at the death";
    EXPECT_NEAR(slid(), 0.f, 0.01f);
    StepSeconds(2.f);
    EXPECT_EQ(count.Text(), "0") << "after the respawn";

    // The count starts over after the death, but the reward of 10 is already paid, so the bar
    // measures against 25: 5 / 25 is 0.2, and 20 / 25 is 0.8. Passing 10 again pays nothing, and
    // reaching 25 pays the second reward.
    Eat(5);
    EXPECT_EQ(count.Text(), "5");
    EXPECT_NEAR(slid(), 0.2f, 0.01f) << "5 of the 25 that the next reward needs";
    Eat(15);
    EXPECT_EQ(ProgressManager::CoinsCount(), paid) << "the reward of 10 again";
    EXPECT_NEAR(slid(), 0.8f, 0.01f);
    Eat(5);
    EXPECT_EQ(ProgressManager::CoinsCount(), paid + System().GetRewardByRewardIndex(1).amount);
    EXPECT_NEAR(slid(), 0.f, 0.01f);
    EXPECT_EQ(Scenes::FindFirst<InfiniteProgressBarElement>()->RewardIndex(), 2);
}

TEST_F(InfiniteMode, TheFirstStagePaysCoinsInPlaceOfChests) {
    Open(TABLE);
    // Index 4 lies past the two rows of the table, where the chest row repeats. In the first stage
    // it turns into coins, of the same amount as the first reward.
    EXPECT_EQ(System().GetRewardByRewardIndex(4).type, RewardType::Coins);
    EXPECT_EQ(System().GetRewardByRewardIndex(4).amount, System().GetRewardByRewardIndex(0).amount);
}

TEST_F(InfiniteMode, WithoutAPriceCountsTheLevelsRewardAsOneCoin) {
    Configure("evolution_reward", "");
    Open(TABLE);
    Eat(10);
    // The row's value of 2 is multiplied by a level reward that counts as 1 when no price is
    // known.
    EXPECT_EQ(ProgressManager::CoinsCount(), 2.f);
}

TEST_F(InfiniteMode, LetsGoOfTheStickForItsTutorialOncePerInstall) {
    // The second Open happens in the same test and so finds the tutorial already noted as shown.
    // Reaching the goal then leaves the stick in the player's hand.
    for (bool isFirstTime : {true, false}) {
        Open(TABLE);
        HoldStick({1, 0});
        Eat(10);
        EXPECT_EQ(Joystick::Instance().Horizontal() == 0.f, isFirstTime);
    }
}

// The tutorial's dimmer takes every touch until the finish button is pressed, so the button comes with the tutorial
// even while the first reward is still to come.
TEST_F(InfiniteMode, ItsTutorialBringsTheFinishButtonBeforeTheFirstReward) {
    // The multiplier of 3 puts the first reward at 30. The button must come at the goal of 10,
    // long before that, and finishing then pays nothing.
    Open(R"({"rewardInfos": [{"eatenCreaturesMultiplier": 3, "rewardType": 15, "rewardValue": 1}]})");
    Eat(9);
    StepSeconds(1.f);
    EXPECT_FALSE(CanTap("Finish"));
    Eat(1);
    StepSeconds(1.f);
    ASSERT_TRUE(CanTap("Finish"));
    Drive("tap Finish");
    EXPECT_TRUE(Await(WindowType::WinScreen));
    EXPECT_EQ(ProgressManager::CoinsCount(), 0.f);
}

TEST_F(InfiniteMode, ItsTutorialDimsTheKeysAsItDimsTheStick) {
    Open(TABLE);
    // The pull by key is tried before the goal as well, so that its failure afterwards can be put
    // down to the dimmer.
    EXPECT_TRUE(PullUp(true));
    Eat(10);
    StepSeconds(1.f);
    EXPECT_FALSE(PullUp(true)) << "the keys";
    EXPECT_FALSE(PullUp(false)) << "a finger";
}

TEST_F(InfiniteMode, WithoutAUsableTablePaysNothingAndCanStillBeFinished) {
    // The cases are an empty text, a table without rows, a threshold of 999990 that 50 can't
    // reach, and a step of 0 after the last row. With the step of 0 the thresholds would stop
    // growing, so even the row at 10 must not pay.
    for (
        const char* table :
        {"", "{}", R"({"rewardInfos": [{"eatenCreaturesMultiplier": 99999, "rewardType": 15, "rewardValue": 1}]})",
         R"({"rewardInfos": [{"eatenCreaturesMultiplier": 1, "rewardType": 15, "rewardValue": 1}], "infiniteAddedCreaturesMultiplier": 0})"}) {
        Open(table);
        Eat(50);
        StepSeconds(1.f);
        EXPECT_EQ(ProgressManager::CoinsCount(), 0.f) << table;
        Drive("tap Finish");
        EXPECT_TRUE(StepUntil([] { return CurrentLevel().IsLevelEnded(); })) << table;
    }
}

class Missions : public LevelTest {
protected:
    // The settings are written in the constructor, so they are in place before a test opens its
    // level. Mission "a" waits 2 seconds before its creature is asked for, and Fish is listed with
    // no missions.
    Missions() {
        Configure("level_number_for_missions", 1);
        Configure("is_coins_for_missions", 1);
        Configure("mission_coins_reward", 7);
        AddContent("templates/level/missions.json",
                   R"({"let": {"prey": "@states/bacteria/paramecium"}, "MissionManager": {"stageToMissions": {
            "Fish": {"missions": []},
            "Bacteria": {"missions": [{"type": "Eat", "descriptionKey": "a", "specialCreatureTemplate": "$prey", "spawnSpecialCreatureDelay": 2},
                                      {"type": "Eat", "descriptionKey": "b", "specialCreatureTemplate": "$prey"}]}}}})");
    }
    void Open() { OpenLevel(R"("MissionComponent": {})"); }
    // The result is used without a null check, which holds because Bacteria has missions. For a
    // stage without any, TryGetMission gives null.
    static std::string Offer() {
        return MissionManager::Instance().TryGetMission(EvolutionState::Bacteria)->descriptionKey;
    }
};

TEST_F(Missions, AreOfferedInTurnAndStartOverWhenAllAreDone) {
    Open();
    EXPECT_EQ(Offer(), "a");
    EXPECT_EQ(Offer(), "a");
    CustomPrefs::SetBool("a_completed", true);
    EXPECT_EQ(Offer(), "b");
    // Taking back the marks of "a" does not bring it back while "b" is the mission in hand: a
    // mission once offered stays until it is completed.
    CustomPrefs::SetBool("a_completed", false);
    CustomPrefs::SetBool("a_used", false);
    EXPECT_EQ(Offer(), "b");
    for (const char* key : {"a_completed", "b_completed"}) CustomPrefs::SetBool(key, true);
    EXPECT_EQ(Offer(), "a");
    // When all are done the round begins again, which also clears the used mark of "b". Otherwise
    // "b" would not count as fresh in the new round.
    EXPECT_FALSE(CustomPrefs::GetBool("b_used"));
    EXPECT_EQ(MissionManager::Instance().TryGetMission(EvolutionState::Fish), nullptr);
}

TEST_F(Missions, PayOnceTheirRewardHasReachedItsBar) {
    Open();
    StartLevel();
    StepSeconds(2.1f);
    // The event comes twice for one mission, but the reward is paid once: 7 coins, not 14. They
    // are added only after the reward has travelled to its bar, so the sum is still 0 right after
    // the events.
    EnemySpawner::OnSpecialCreatureEaten.Raise(PlayerObject().Position());
    EnemySpawner::OnSpecialCreatureEaten.Raise(PlayerObject().Position());
    EXPECT_EQ(ProgressManager::CoinsCount(), 0.f);
    StepSeconds(6.f);
    EXPECT_EQ(ProgressManager::CoinsCount(), 7.f);
    EXPECT_EQ(MissionManager::CompletedMissionsCount(), 1);
    EXPECT_EQ(Offer(), "b");
}

TEST_F(Missions, SpawnNothingAfterTheirLevelHasEnded) {
    Open();
    StartLevel();
    ASSERT_TRUE(MissionManager::Instance().SelectedMission());
    MissionManager::Instance().OnNeedSpawnCreature.Add(this, [] { ADD_FAILURE() << "a creature was asked for"; });
    // The level completes before the spawn delay of 2 seconds has run out. The 3 seconds after it
    // go past that moment, so a timer left running would raise the failure.
    CurrentLevel().CompleteLevel();
    StepSeconds(3.f);
}

}  // namespace game
