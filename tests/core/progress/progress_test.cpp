/*
 * Checks that saved values come back as written, that damaged or out-of-range ones give way to a
 * default, and that remote tables change rewards and goals only when they are usable. Storage
 * tests write raw values through Store and read them through the typed layers above it, or the
 * other way round, so both sides are seen. Remote tests configure first, open a level, and judge
 * the result by what it pays and by the reports sent to the native side.
 */
#include "core/config/ab_test_controller.h"
#include "core/config/json_value.h"
#include "core/config/remote_config_helper.h"
#include "core/progress/progress_manager.h"
#include "core/progress/time_manager.h"
#include "core/rewards/analytics_manager.h"
#include "engine/storage/store.h"
#include "game_support/level_test.h"
#include "meta/merge/board/saved_unit_info.h"
#include "world/chunks/creature_chunk.h"

namespace game {

using Prefs = EngineTest;
using Progress = GameTest;
class RemoteTables : public LevelTest {
protected:
    // Wins the level that is open, and gives what it paid.
    EndedLevelInfo WinAndTakeRecord() {
        // The handler writes into this local variable, so it has to be removed before the function
        // returns. Left in place, it would write to a dead object at the next level's end. The
        // record keeps its initial values if the level never ends.
        EndedLevelInfo ended;
        LevelManager::OnLevelEnded.Add(this, [&](const EndedLevelInfo& info) { ended = info; });
        WinLevel();
        LevelManager::OnLevelEnded.Remove(this);
        return ended;
    }
};

TEST_F(Prefs, ReadBackWhatTheyWrote) {
    const DateTime now = Clock::Now();
    // One third has no exact short decimal form, so the exact comparison below fails if any
    // precision is lost on the way through storage.
    CustomPrefs::SetDouble("third", 1.0 / 3.0);
    CustomPrefs::SetDateTime("now", now);
    CustomPrefs::SetEnumValue("stage", EvolutionState::KingKong);
    CustomPrefs::SetObjectValue("nothing", std::optional<RewardCoefficients>());
    TimeManager::SaveCurrentTime("unix");

    EXPECT_EQ(CustomPrefs::GetDouble("third"), 1.0 / 3.0);
    EXPECT_EQ(CustomPrefs::GetDateTime("now"), now);
    EXPECT_EQ(Store::GetString("stage"), "KingKong");
    EXPECT_EQ(CustomPrefs::GetEnumValue("stage", EvolutionState::None), EvolutionState::KingKong);
    // A stored empty value counts as no value, so the default with its single coefficient comes
    // back.
    EXPECT_EQ(CustomPrefs::GetObjectValue("nothing", RewardCoefficients{{2.f}}).rewardCoefficients.size(), 1u);
    EXPECT_EQ(TimeManager::GetTime("unix"), now.UnixSeconds());
    EXPECT_EQ(TimeManager::GetTime("never"), -1);
}

TEST_F(Prefs, GiveTheDefaultForWhatIsDamaged) {
    // The cases are no text, broken JSON, a plain word, a number too large for 64 bits, and a
    // number with a letter after it. The last one must be refused as a whole, not read up to the
    // letter.
    for (const char* damage : {"", "{", "soon", "99999999999999999999", "4611686018427387903x"}) {
        Store::SetString("key", damage);
        EXPECT_EQ(CustomPrefs::GetDateTime("key", Clock::Now()), Clock::Now()) << damage;
        EXPECT_EQ(CustomPrefs::GetEnumValue("key", EvolutionState::Fish), EvolutionState::Fish) << damage;
        EXPECT_EQ(JsonValue<std::vector<int>>(damage, {7}, true).Value(), std::vector{7}) << damage;
    }
    Store::SetInt("key", 2);
    // The stored 2 is neither 0 nor 1 and reads as false, even though the default given is true.
    EXPECT_FALSE(CustomPrefs::GetBool("key", true));
}

TEST_F(Progress, RefusesSavedNumbersOutOfRange) {
    Store::SetInt("evolution_state_in_branch_index", 33);
    Store::SetInt("evolution_branch_number", 0);
    Store::SetInt("chunk_index_in_branches_logic", -4);
    // The level being played is numbered one above the last completed one, and adding one to the
    // largest int would overflow. The value is therefore refused and reads as 0.
    Store::SetInt("last_completed_level", std::numeric_limits<int>::max());
    Store::SetFloat("coins_count", std::nanf(""));
    // The numbers 1 and 4 are Chest2 and Chest5. The 15 between them is a reward type but not a
    // chest, so it is dropped while its neighbours are kept.
    Store::SetString("chests_to_spawn", "[1,15,4]");

    EXPECT_EQ(ProgressManager::EvolutionStateInBranch(), EvolutionState::Bacteria);
    EXPECT_EQ(ProgressManager::EvolutionBranchNumber(), 1);
    EXPECT_EQ(ProgressManager::ChunkIndexInBranchesLogic(), 0);
    EXPECT_EQ(ProgressManager::SummaryLastCompletedLevel(), 0);
    EXPECT_EQ(ProgressManager::CoinsCount(), 0.f);
    EXPECT_THAT(ProgressManager::CollectedChests(), testing::ElementsAre(RewardType::Chest2, RewardType::Chest5));
}

TEST_F(Progress, NeverHoldNotANumberOfCoins) {
    constexpr float INFINITE = std::numeric_limits<float>::infinity();
    for (const float damage : {std::nanf(""), INFINITE, -INFINITE}) {
        Store::SetFloat("coins_count", damage);
        EXPECT_EQ(ProgressManager::CoinsCount(), 0.f) << "stored " << damage;

        // A good value goes in first, so that a refusal shows as 5 being kept and not as a reset
        // to 0. Store is checked too, since the bad number must not reach it either.
        ProgressManager::SetCoinsCount(5.f);
        ProgressManager::SetCoinsCount(damage);
        ProgressManager::AddCoinsWithoutValueBarUpdates(damage);
        EXPECT_EQ(ProgressManager::CoinsCount(), 5.f) << "given " << damage;
        EXPECT_EQ(Store::GetFloat("coins_count"), 5.f) << "given " << damage;
    }
    ProgressManager::SetCoinsCount(std::numeric_limits<float>::max());
    // The float sum of two largest values is infinity, which the reader would turn into 0 at the
    // next load. Stopping at the largest number keeps the coins.
    ProgressManager::AddCoinsWithoutValueBarUpdates(std::numeric_limits<float>::max());
    EXPECT_EQ(ProgressManager::CoinsCount(), std::numeric_limits<float>::max()) << "a sum past the largest number";
}

TEST_F(Progress, SurvivesALaunchAndOnlyPartOfItARestartOfTheEvolution) {
    ProgressManager::SetCoinsCount(12.5f);
    ProgressManager::SetDnkCount(40);
    ProgressManager::SetSummaryLastCompletedLevel(9);
    ProgressManager::SetEvolutionStateInBranch(EvolutionState::Fish);
    ProgressManager::SetSavedUnitsList({{.chunkIndex = 2}});
    ProgressManager::SetCollectedChests({RewardType::Chest3});
    // This launch makes the game take its progress from storage. With 9 levels completed, the
    // level made is number 10.
    Launch("SampleScene");
    EXPECT_EQ(ProgressManager::CoinsCount(), 12.5f);
    EXPECT_EQ(ProgressManager::SavedUnitsList().at(0).chunkIndex, 2);
    EXPECT_EQ(LevelManager::Instance().level->Owner().Name(), "Level 10");
    EXPECT_EQ(LevelManager::Instance().CurrentLastGameEvolutionState(), EvolutionState::Fish);

    ProgressManager::RestartGameplay();
    // The restart puts the stage back to 17, which is Bacteria, and empties units, chests and
    // coins. The dnk count and the number of completed levels below are kept.
    EXPECT_EQ(Store::GetInt("evolution_state_in_branch_index"), 17);
    EXPECT_EQ(Store::GetString("saved_units") + Store::GetString("chests_to_spawn"), "[][]");
    // The default of 1 tells a stored 0 from a missing key, which would give 1.
    EXPECT_EQ(Store::GetFloat("coins_count", 1.f), 0.f);
    EXPECT_EQ(Store::GetInt("game_restart_count"), 1);
    EXPECT_EQ(Store::GetInt("dnk_count"), 40);
    EXPECT_EQ(Store::GetInt("last_completed_level"), 9);
}

TEST_F(Progress, SaysWhenTheLastTicketIsSpent) {
    std::vector<std::string> story;
    ProgressManager::OnSkipTicketsZero.Add(this, [&] { story.emplace_back("none left"); });
    ProgressManager::OnSkipTicketsCountChanged.Add(this, [&](int count) { story.push_back(std::to_string(count)); });
    for (int change : {2, -1, -1, 0}) ProgressManager::AddSkipTicketsCount(change, "test", false);
    // The notice of the last ticket comes before the new count. Adding 0 while none are left
    // raises both events again, so a listener must cope with repeats.
    EXPECT_THAT(story, testing::ElementsAre("2", "1", "none left", "0", "none left", "0"));
}

// Up to 1000 the number is rounded up, so 12.2 shows as 13. Above that it is cut to one decimal
// and never rounded up: 15560 gives 15.5K, 1999999 gives 1.9M, and 1050 gives 1K because a zero
// decimal is left out.
TEST(Currency, IsShownInAFewCharactersAndNeverRoundedUpAboveAThousand) {
    const std::pair<float, std::string_view> cases[] = {
        {0.f, "0"},       {12.2f, "13"},      {999.5f, "1000"},    {1000.f, "1000"}, {1000.5f, "1K"},   {1050.f, "1K"},
        {2300.f, "2.3K"}, {15560.f, "15.5K"}, {1999999.f, "1.9M"}, {2e6f, "2M"},     {2.5e30f, "2.5af"}};
    for (const auto& [count, text] : cases) EXPECT_EQ(ToCompactNumber(count), text);
}

TEST_F(RemoteTables, RaiseRewardsWithEachRestartUnlessTheTableIsUnusable) {
    ProgressManager::SetGameRestartCount(3);
    // For 3 restarts the parts above 1 are added up and the last one is repeated: 1 + 0.2 + 0.1 +
    // 0.1 = 1.4. Multiplying them would give 1.452. An empty, broken or missing table leaves the
    // factor at 1.
    for (const auto& [table, factor] : {std::pair{R"({"rewardCoefficients": [1.2, 1.1]})", 1.4f},
                                        {R"({"rewardCoefficients": []})", 1.f},
                                        {"{", 1.f},
                                        {"", 1.f}}) {
        Configure("restart_reward_coefficients", table);
        OpenLevel();
        EXPECT_FLOAT_EQ(CurrencyConvertationService::GerRewardCoefficient(), factor) << table;
    }
}

TEST_F(RemoteTables, WithoutPricesAWinPaysOneCoinAndAFlagOfTwoIsOff) {
    Configure("evolution_reward", "");
    Configure("is_dnk_logic_active", 2);
    Configure("is_rare_states_available", 0);
    OpenLevel();
    const EndedLevelInfo ended = WinAndTakeRecord();
    EXPECT_EQ(ended.coinsCount, 1.f);
    EXPECT_GT(ended.dnkCount, 0);
    // The level still works out a dnk reward, but with the flag at 2, which counts as off, it is
    // not added to the saved count.
    EXPECT_EQ(ProgressManager::DnkCount(), 0);
    // Without a price there is nothing to divide by, so the share is given as 0.
    EXPECT_EQ(AnalyticsManager::GetMoneyPercent(50.f), 0);
}

TEST_F(RemoteTables, AValueOfTheWrongTypeCostsNoOtherValueAndIsReportedOnce) {
    Configure(
        "evolution_reward",
        R"({"evolutionPrices": {"Bacteria": {"evolutionStatePrices": {"0": {"price": 200, "levelReward": 50}}}}})");
    // The three values are a text where a number belongs, a fraction for a whole number, and a
    // number for a table. Each alone falls back to its default, while the valid price table beside
    // them still pays its 50.
    Configure("is_infinite_game", "0");
    Configure("mission_dna_reward", 1.5);
    Configure("spawn_settings", 5);
    OpenLevel();
    const EndedLevelInfo ended = WinAndTakeRecord();
    EXPECT_EQ(ended.coinsCount, 50.f);
    EXPECT_TRUE(AbTestController::IsDnkLogicActive());
    EXPECT_GT(ProgressManager::DnkCount(), 0);
    EXPECT_THAT(NativeCalls("qk_vireo_exception"),
                testing::ElementsAre(testing::AllOf(testing::HasSubstr("game_settings.is_infinite_game"),
                                                    testing::HasSubstr("game_settings.mission_dna_reward"),
                                                    testing::HasSubstr("game_settings.spawn_settings"))));
}

TEST_F(RemoteTables, AGoalOutOfRangeIsReportedByItsKeyAndTheLevelKeepsItsOwn) {
    constexpr int OWN_GOAL = 10;  // of the first level as a bacterium (17)
    // Both ends of the range are tried: 2000 is taken and 2001 is not, and 0 and -5 fall below the
    // lowest goal of 1. A refused goal leaves the level with its own 10.
    for (const auto& [goal, used] :
         {std::pair(12, 12), {2000, 2000}, {0, OWN_GOAL}, {2001, OWN_GOAL}, {-5, OWN_GOAL}}) {
        SCOPED_TRACE(goal);
        Configure("creature_food_info", {{"creatureFoodInfo", {{"17", {{"levelFoodInfo", {{"0", goal}}}}}}}});
        OpenLevel();
        EXPECT_EQ(CurrentLevel().chunk->CreaturesEatenForWin(), used);
        const std::string report =
            "game_settings.creature_food_info, Bacteria chunk 0: expected 1 to 2000, found " + std::to_string(goal);
        // The goal and the used value are equal only where the setting was accepted, and then
        // nothing may be reported. Otherwise exactly one report must name the key, the stage, the
        // chunk and the number found.
        if (goal == used) {
            EXPECT_THAT(NativeCalls("qk_vireo_exception"), testing::IsEmpty());
        } else {
            EXPECT_THAT(NativeCalls("qk_vireo_exception"), testing::ElementsAre(testing::HasSubstr(report)));
        }
    }
}

}  // namespace game
