/*
 * Follows coins into the purse from each source: idle units, time away, ads, chests and a restart.
 * Each case sets its rates before opening the board, moves time by stepping or by the "clock"
 * command, and compares the purse or the labels with a sum that can be worked out by hand.
 */
#include "meta/merge/board/merge_scene_routing.h"
#include "meta/merge/board_test.h"

namespace game {

using Income = BoardTest;

TEST_F(Income, UnitsOnTheBoardPayAndTheSumIsReported) {
    ConfigurePrices(10.f);
    OpenBoard({0, 0}, {{0, 0}, {0, 0}, {CHESTS, 0}});
    StepSeconds(6.f);
    // Two units pay 10 each, once; the chest adds nothing.
    EXPECT_EQ(Coins(), 20.f);
    Tap("Play");
    EXPECT_EQ(NativeCalls(R"((20,0,"idle_unit_income")").size(), 1u);
}

TEST_F(Income, AnAbsencePaysOnceAndWithinItsLimits) {
    ConfigurePrices(1.f);
    Configure("offline_coefficient", 0.25);
    Configure("offline_seconds", R"({"minValue": 60, "maxValue": 7200})");
    // Two units earn 1 each at a quarter rate, or 0.5 a second: 240 s give 120, and 10800 s are
    // cut to 7200 and give 3600. An absence of 59 s is under the minimum, and -500 puts the exit
    // in the future; neither pays.
    for (const auto& [away, reward] : {std::pair(59, ""), {-500, ""}, {240, "120"}, {10800, "3.6K"}}) {
        OpenBoard({0, 1}, {{0, 0}, {0, 1}}, [seconds = away] {
            ProgressManager::SetApplicationExitTime(Clock::Now().AddSeconds(-seconds + 0.5));
            ProgressManager::SetWasOfflinePicked(false);
        });
        EXPECT_EQ(IsOpen(WindowType::OfflineWindow), *reward != 0) << away;
        EXPECT_TRUE(!*reward || Shows(reward)) << away;
        EXPECT_TRUE(ProgressManager::WasOfflinePicked());
    }
}

TEST_F(Income, AnAbsenceIsCountedFromTheLastPause) {
    ConfigurePrices(1.f);
    Configure("offline_coefficient", 0.25);
    Configure("offline_seconds", R"({"minValue": 60, "maxValue": 7200})");
    OpenBoard({0, 1}, {{0, 0}, {0, 1}});
    Drive("clock 3000");
    Drive("pause");
    Drive("clock 240");
    Drive("resume");
    MergeSceneRouting::ReloadGameScene();
    ASSERT_TRUE(AwaitScene("MergeScene") && Await(WindowType::OfflineWindow));
    StepSeconds(0.5f);
    const Json labels = Drive("texts")["objects"];
    EXPECT_TRUE(std::ranges::any_of(labels, [](const Json& label) {
        const float reward = std::atof(label["text"].get<std::string>().c_str());
        // At 0.5 a second, the margin of 5 coins allows for up to 10 s spent on reloading.
        return reward >= 120.f && reward < 125.f;
    })) << "paid for the 240 s since the pause, not for the 3000 s before it";
}

TEST_F(Income, AFlightOfCoinsKeepsWhatIsEarnedMeanwhile) {
    OpenBoard({0, 0}, {{0, 0}});
    Tap("Buy");
    // Sent directly because Tap would wait for the input to be free again, and the coins have to
    // be caught in flight.
    Drive("tap ClaimForAd");
    ASSERT_TRUE(StepUntil([] { return Coins() > 0.f; }));
    EXPECT_LT(Coins(), 70.f);
    // The flight must add to the current count: writing a total fixed at its start would lose
    // these 1000.
    ProgressManager::SetCoinsCount(Coins() + 1000.f);

    ASSERT_TRUE(StepUntil([] { return !IsOpen(WindowType::NoMoneyWindow); }));
    EXPECT_EQ(Coins(), 1070.f);
    Step();
    Tap("FreeCoins");
    EXPECT_EQ(Coins(), 1140.f);
}

TEST_F(Income, AnAdTriplesAChest) {
    OpenBoard({0, 0}, {{CHESTS, 0}});
    Drive("clock 1000");
    // A drag from a slot to itself is a plain touch, which opens the chest once its 1000 s have
    // passed.
    Drag(0, 0);
    ASSERT_TRUE(Await(WindowType::MergeChestWindow));
    Tap("ClaimForAd");
    // A level pays 1000, the chest's coefficient is 2 and the ad triples it: 1000 * 2 * 3.
    EXPECT_EQ(Coins(), 6000.f);
}

TEST_F(Income, ARestartClearsTheBoardAndRaisesRewards) {
    Configure("restart_reward_coefficients", R"({"rewardCoefficients": [1.2, 1.5]})");
    OpenBoard({ALIEN, 2}, {{ALIEN, 1}}, [] { ProgressManager::SetCanShowRestart(true); });
    Tap("Restart/Button");
    EXPECT_TRUE(Shows("+20% coins for ever"));
    Tap("Panel/Restart");
    ASSERT_TRUE(Await(WindowType::MergeWindow));

    EXPECT_EQ(RanksOnBoard(), (Ranks{{0, 0}}));
    EXPECT_EQ(Coins(), 100.f);
    // The first restart takes the first coefficient: 70 * 1.2 = 84.
    EXPECT_FLOAT_EQ(Board().GetCurrentAdsReward(), 84.f);
    EXPECT_TRUE(Shows("+20%"));
    EXPECT_FALSE(CanTap("Restart/Button"));
}

}  // namespace game
