/*
 * Checks what a level's end pays out and where it leads, for the win, bonus, rare win, lose and
 * revive windows. A test opens a window over a known balance, presses its buttons by name and
 * compares the coins, DNA and claim events that follow. Payment can come some time after a press,
 * behind an ad, a gift or a flight of icons, so the helpers step time until it is due and then
 * watch for a second one. Game settings carry over from one opening to the next within a test. The
 * last tests cover the content check for faulty templates and the skip button.
 */
#include <gmock/gmock.h>

#include "core/flow/game_manager.h"
#include "core/progress/progress_manager.h"
#include "game_support/publisher.h"
#include "harness/check/content_check.h"
#include "interface/endlevel/base_end_level_window.h"
#include "interface/endlevel/base_revive_window.h"
#include "interface/endlevel/coin_roulette_controller.h"
#include "interface/hud/game/skip_button.h"
#include "interface/interface_test.h"
#include "platform/ads/native_card.h"
#include "publisher/facade/quor_kit_controller.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The player holds 1000 coins and 50 DNA, of which the level has just paid 20.
class EndWindowTest : public InterfaceTest {
protected:
    // The publisher is started before a window opens, with a gift frequency of 0 that the gift
    // test raises. The listener keeps the coins of each claim, so the size of `claims` tells how
    // often one was raised.
    EndWindowTest() {
        StartPublisher(R"({"gift_in_coin_roulette_frequency": 0})");
        BaseEndLevelWindow::OnClaimClicked.Add(this,
                                               [this](WindowType, float coins, bool) { claims.push_back(coins); });
    }

    template <class Info>
    void Open(WindowType type, const Info& info) {
        // Hiding a win window can itself pay its coins, so the old windows go first and the
        // balance is set after that. Setting it earlier would let a leftover payment shift the
        // sums.
        Windows().HideAllActiveWindows();
        StepSeconds(1);
        ProgressManager::SetCoinsCount(1000);
        ProgressManager::SetDnkCount(50);
        claims.clear();
        // The window gets a copy of `info`, so a test may change its own and open again.
        Windows().ShowWindow(type, std::make_shared<Info>(info));
        window = Windows().GetActiveWindow(type);
        StepSeconds(1.5f);
        // Forgets the calls made while opening, so that a test sees those of its own presses.
        TakeNativeCalls();
    }

    void OpenWin(std::string_view settings, int wonLevels = 5, int dnkMultiplier = 3, float coins = 100) {
        // The handle is emptied before the old window is destroyed, and the new settings are
        // applied once that window is gone.
        if (window) std::exchange(window, nullptr)->Destroy();
        ChangeGameSettings(settings);
        ProgressManager::SetSummaryLastCompletedLevel(wonLevels);
        EndLevelWindowInfo info;
        info.coinsCount = coins;
        info.addedDnkCount = 20;
        info.dnkAdsMultiplier = dnkMultiplier;
        info.isNeedShowNexStageBubble = true;
        Open(WindowType::WinScreen, info);
    }

    // Even one that a finger could not reach, as two fingers or a late event might.
    void Press(std::string_view name) {
        // Searches inactive buttons too and raises OnClick directly, without going through touch
        // input. It is therefore up to the window to ignore repeated and late presses. The first
        // button of that name is taken.
        const auto buttons = window->Owner().GetComponentsInChildren<Button>(Include::Inactive);
        const auto found = std::ranges::find(buttons, name, [](Button* button) { return button->Owner().Name(); });
        ASSERT_NE(found, buttons.end()) << name;
        (*found)->OnClick.Raise();
    }

    void CloseAdEarly() {
        ASSERT_TRUE(StepUntil(NativeCard::IsUp));
        harness::Peek<Handle<Button>>(*Scenes::FindFirst<NativeCard>(), "closeButton")->OnClick.Raise();
        Step(5);
        // Waits until another rewarded ad is ready; otherwise a following press might find none to
        // show.
        ASSERT_TRUE(StepUntil([] { return QuorKitController::IsRewardedAvailable("ad_rewarded_skip"); }));
    }

    void ExpectOneClaim(float coinsGained, int dnkGained) {
        ASSERT_TRUE(StepUntil([this] { return !claims.empty(); }));
        // Four more seconds after the first claim give a second payment time to appear. The sums
        // count from the 1000 coins and 50 DNA that Open sets, so call this once per opening.
        StepSeconds(4);
        EXPECT_EQ(claims.size(), 1u);
        EXPECT_EQ(ProgressManager::CoinsCount(), 1000 + coinsGained);
        EXPECT_EQ(ProgressManager::DnkCount(), 50 + dnkGained);
        EXPECT_FALSE(TouchManager::IsInputLocked());
    }

    CoinRouletteController& Roulette() const {
        return *window->Owner().GetComponentInChildren<CoinRouletteController>();
    }
    // The prize under the needle keeps changing, so the press that is to win `text` must follow
    // without a step in between.
    bool SwingTo(std::string_view text) {
        return StepUntil([&] { return TextOf(Roulette(), "adsRewardText") == text; });
    }

    // Turns false once the window is destroyed, which the tests use to see that it has gone.
    Handle<BaseWindow> window;
    std::vector<float> claims;
};

TEST_F(EndWindowTest, EveryWayOutOfTheWinWindowPaysOnceAndHandsOverOnce) {
    struct Case {
        const char* settings;  // on top of those before
        const char* button;
        float coins;
        int dnk = 0;
        int wonLevels = 5;
        int dnkMultiplier = 3;
    };
    // The level pays 100 coins. MoreDna with multiplier 3 adds 20 * (3 - 1) = 40, as the first 20
    // are already in the balance; multiplier 0 adds nothing. Settings stay in force for later
    // rows: the roulette remains off from the sixth on, and the infinite game switched on for the
    // 200 is still on where Plain pays 0.
    const Case cases[] = {
        {"{}", "NoThanks", 100},
        {"{}", "MoreDna", 100, 40},
        {"{}", "MoreDna", 100, 0, 5, 0},
        {"{}", "TakeDna", 100},
        {"{}", "Continue", 100},
        {R"({"is_coin_roulette_available": 0})", "Plain", 100},
        {"{}", "WithAd", 300},
        {"{}", "Free", 300, 0, 1},
        {R"({"is_infinite_game": 1})", "WithAd", 200},
        {"{}", "Plain", 0},
        {R"({"is_infinite_game": 0, "is_x3_level_reward_available": 0, "is_dnk_logic_active": 0})", "Free", 100, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Format("case {0}: {1}", &c - cases, c.button));
        OpenWin(c.settings, c.wonLevels, c.dnkMultiplier);
        // Five presses with no step between them: the way under test twice, then three others.
        // Whatever the first one starts, the rest must neither pay again nor change the amount.
        for (const char* button : {c.button, c.button, "Continue", "TakeDna", "Plain"}) Press(button);
        ExpectOneClaim(c.coins, c.dnk);
    }
}

TEST_F(EndWindowTest, WhatIsEarnedDuringTheFlightIsKept) {
    OpenWin("{}");
    // The bar starts at 50 - 20 = 30, without the DNA that the level has just paid.
    EXPECT_EQ(BarText(DNK_BAR_INDEX), "30");
    Press("NoThanks");
    StepSeconds(0.5f);
    // Half a second after the press nothing is paid yet. The 7 coins and 1 DNA earned now must
    // survive: a payment that wrote back a total worked out at the press would end at 1100 instead
    // of 1107.
    EXPECT_EQ(ProgressManager::CoinsCount(), 1000);
    ProgressManager::AddCoinsWithoutValueBarUpdates(7);
    ProgressManager::AddDnk(1);
    ExpectOneClaim(107, 1);
    EXPECT_EQ(BarText(DNK_BAR_INDEX), "51");
}

TEST_F(EndWindowTest, OnlyADestroyingHideLeavesForTheBoardAndNeitherForfeitsTheCoins) {
    OpenWin("{}");
    Press("MoreDna");
    // This hide does not destroy the window, so six seconds pass without the fade-out; the next
    // one destroys it and the fade-out is there at once. The 100 coins are paid by then, but not
    // MoreDna's extra 40, and no claim is raised.
    window->Hide({}, false);
    StepSeconds(6);
    EXPECT_FALSE(Windows().IsWindowActive(WindowType::FadeOutScreen));
    Windows().Hide(WindowType::WinScreen);
    EXPECT_TRUE(Windows().IsWindowActive(WindowType::FadeOutScreen));
    EXPECT_EQ(ProgressManager::CoinsCount(), 1100);
    EXPECT_EQ(ProgressManager::DnkCount(), 50);
    EXPECT_TRUE(claims.empty());
}

TEST_F(EndWindowTest, TheRouletteSwingsOnAfterAFailedAdAndPaysWhereItIsStopped) {
    OpenWin("{}");
    ASSERT_TRUE(SwingTo("500"));
    Press("ClaimWithAd");
    CloseAdEarly();
    // Reaching another prize proves that the roulette moves again after the failed ad. The claim
    // is then 300, from the second stop, with nothing left over from the 500 of the first.
    ASSERT_TRUE(SwingTo("300"));
    Press("ClaimWithAd");
    ExpectOneClaim(300, 0);
    // 300 for 100 coins is reported as a result of 3, and also as text with a decimal comma.
    EXPECT_THAT(TakeNativeCalls(), testing::IsSupersetOf({HasSubstr(R"("roulette_result",3,)"), HasSubstr("3,00")}));
}

TEST_F(EndWindowTest, AGiftPaysItsPrizeOnceItHasOpened) {
    // Equal limits leave no room for chance: the gift is worth 2.5 times the coins, 250 for 100
    // and 0 for 0.
    constexpr auto GIFT = R"({"gift_in_coin_roulette_frequency": 5, "slider_prize_min_coefficient": 2.5,
                              "slider_prize_max_coefficient": 2.5})";
    for (float coins : {100.f, 0.f}) {
        OpenWin(GIFT, 10, 3, coins);
        ProgressManager::AddSkipTicketsCount(1, "test", false);
        ASSERT_TRUE(SwingTo("???"));
        Press("ClaimWithAd");
        StepSeconds(1);
        // A second after the press the gift is still opening, so input must not be locked yet.
        EXPECT_FALSE(TouchManager::IsInputLocked()) << "nothing flies yet";
        ExpectOneClaim(coins * 2.5f, 0);
        // Without coins the reported result is 0, although the coefficient is fixed at 2.5.
        EXPECT_THAT(TakeNativeCalls(), testing::Contains(HasSubstr(coins > 0 ? "2,50" : R"("roulette_result",0,)")));
    }
}

TEST_F(EndWindowTest, ABonusLevelPaysItsRoundedCoinsOrThreeTimesThemForAnAd) {
    BonusEndWindowInfo info;
    info.coinsCount = 2.5f;
    Open(WindowType::BonusScreen, info);
    for (const char* button : {"NoThanks", "WithAd", "NoThanks"}) Press(button);
    // 2.5 coins pay 2: the half is not rounded up. NoThanks came first, so the ad's triple is not
    // paid either.
    ExpectOneClaim(2, 0);

    info.coinsCount = 40;
    Open(WindowType::BonusScreen, info);
    EXPECT_EQ(TextOf(*window, "multiplyText"), "120");
    for (const char* button : {"WithAd", "NoThanks"}) Press(button);
    ExpectOneClaim(120, 0);
    EXPECT_THAT(claims, ElementsAre(120));
}

TEST_F(EndWindowTest, TheNextStagesPriceIsABubbleOrABlockAndOnlyWithoutRareStates) {
    // With rare states off the price appears once, as a bubble if wanted and as a block if not.
    // With them on, neither shows.
    for (const auto& [rareStates, wantsBubble] : {std::pair{0, true}, {0, false}, {1, true}, {1, false}}) {
        ChangeGameSettings(
            fmt::format(R"({{"is_coin_roulette_available": 0, "is_rare_states_available": {}}})", rareStates));
        EndLevelWindowInfo info;
        info.isNeedShowNexStageBubble = wantsBubble;
        if (window) window->Destroy();
        Open(WindowType::WinScreen, info);
        const auto bubble = harness::Peek<Handle<BaseAnimation>>(*window, "neededDnkCountBubbleShowHideAnimation");
        const auto price = harness::Peek<Handle<Label>>(*window, "dnkCountForNextStateText");
        EXPECT_EQ(bubble->IsShow(), rareStates == 0 && wantsBubble);
        EXPECT_EQ(price->Owner().IsActiveInHierarchy(), rareStates == 0 && !wantsBubble);
    }
}

TEST_F(EndWindowTest, TheBasesForFurtherEndWindowsFillInTheirLabels) {
    auto info = std::make_shared<EndLevelWindowInfo>();
    info->coinsCount = 1500;
    // One object carries both the label and the window, and "." points the window's text field at
    // that same object.
    auto& bonus = Spawn<BaseWindow>(
        R"({"Label": {}, "BaseBonusBaseEndWindow": {"coinText": ".", "addedTextInCoins": "+"}})", &Windows().Owner());
    bonus.Show(info);
    EXPECT_EQ(TextOf(bonus, "coinText"), "+1500");
    info->coinsCount = 12.25f;  // a reward need not be a whole number of coins
    bonus.Show(info);
    EXPECT_EQ(TextOf(bonus, "coinText"), "+12.25");

    auto& lose = Spawn<BaseWindow>(R"({"Label": {}, "BaseLoseWindow": {"loseText": "."}})", &Windows().Owner());
    lose.Show(info);
    EXPECT_EQ(TextOf(lose, "loseText"), "LEVEL FAILED");
}

TEST_F(EndWindowTest, ARareWinOnlyShowsTheDnaThatIsStoredAlready) {
    RareWinWindowInfo info;
    info.evolutionState = EvolutionState::Dragon;
    info.dnkCountForCompleteRareState = 35;
    Open(WindowType::RareWinScreen, info);
    // 50 - 35 = 15: the bar leaves out DNA that the balance already holds. Claiming fills it up to
    // 50 without changing the balance.
    EXPECT_EQ(BarText(DNK_BAR_INDEX), "15");
    Press("Claim");
    Press("Claim");
    ExpectOneClaim(0, 0);
    EXPECT_EQ(BarText(DNK_BAR_INDEX), "50");
}

TEST_F(EndWindowTest, TheLoseWindowRevivesOnlyForAWatchedAd) {
    for (std::string_view way : {"Revive", "Restart", "early", "wait"}) {
        Open(WindowType::LoseScreen, EndLevelWindowInfo());
        // Preset to the opposite of the expected outcome, so a window that never writes the flag
        // fails the test.
        GameManager::IsNeedRevive = way != "Revive";
        EXPECT_EQ(TextOf(*window, "timerText"), "3");
        // "wait" presses nothing and lets the countdown from 3 run out.
        if (way != "wait") Press(way == "early" ? "Revive" : way);
        if (way == "early") CloseAdEarly();
        ASSERT_TRUE(StepUntil([this] { return !window; })) << way;
        EXPECT_EQ(*GameManager::IsNeedRevive, way == "Revive") << way;
    }
}

TEST_F(EndWindowTest, TheReviveWindowEndsInOneRestartOrOneRebirth) {
    std::string outcomes;
    BaseReviveWindow::OnRestart.Add(this, [&] { outcomes += "restart "; });
    BaseReviveWindow::OnReborn.Add(this, [&] { outcomes += "reborn "; });
    ReviveWindowInfo info;
    // 0.426 is shown as 42%: the fraction is cut off, not rounded to 43.
    info.percent = 0.426f;
    for (std::string_view way : {"wait", "ad", "tap"}) {
        Open(WindowType::ReviveScreen, info);
        EXPECT_EQ(TextOf(*window, "percentText"), "42%");
        // Reports the end of an ad directly: watched for "ad", not watched for the other two.
        // After an unwatched one the window restarts by itself in time, or sooner by a tap on the
        // button that becomes enabled.
        dynamic_cast<BaseReviveWindow&>(*window).RewardClosed(way == "ad");
        if (way == "tap") {
            const Button& restart = *harness::Peek<Handle<Button>>(*window, "restartButton");
            EXPECT_FALSE(restart.IsEnabled()) << "it is offered after a while";
            StepSeconds(0.2f);
            EXPECT_TRUE(restart.IsEnabled());
            // Pressed twice, yet the outcomes hold a single "restart" for this round.
            Press("Restart");
            Press("Restart");
        }
        StepSeconds(way == "tap" ? 0.5f : 6.f);
        EXPECT_FALSE(window) << way;
    }
    EXPECT_EQ(outcomes, "restart reborn restart ");
}

TEST_F(EndWindowTest, TheCheckRefusesAZoneOffTheDialAFlightWithoutIconsAndAnOverlayWithoutALook) {
    // Holds two faults: the second zone reaches 70 where the first ends at 60, and the gift's
    // angles begin at -80, outside its dial. The other two templates have one each, which makes
    // the four expected below.
    AddContent("templates/faulty/roulette.json", R"({"extends": "windows/end/roulette", "CoinRouletteController": {
        "usualMinMaxAngleLimits": [[-60, 60], [50, 70]], "giftMinMaxAngle": [-80, 0]}})");
    AddContent("templates/faulty/flight.json", R"({"extends": "hud/flights/controller", "let": {"count": 0}})");
    AddContent("templates/faulty/overlay.json",
               R"({"extends": "hud/bonus_overlay", "BonusLevelUIController": {"firstVariant": []}})");
    EXPECT_THAT(harness::CheckContent("templates/faulty").faults,
                testing::UnorderedElementsAre(
                    HasSubstr("must lie within its first one"), HasSubstr("must lie within the gift dial"),
                    HasSubstr("animationsCoinsCount must be at least 1"), HasSubstr("firstVariant needs an object")));
    // Takes the errors off the list, their text having been checked through the faults.
    TakeErrors();
}

TEST_F(EndWindowTest, TheSkipButtonCountsOnlyAWatchedAd) {
    auto& skip = Instantiate(*Resources::Load<SkipButton>("hud/skip_button"), &Windows().Owner());
    Button& button = *skip.Owner().GetComponent<Button>();
    int presses = 0;
    SkipButton::OnPress.Add(this, [&] { ++presses; });
    skip.Show();
    // The button starts disabled and is enabled some time after Show, so the test waits before
    // pressing.
    EXPECT_FALSE(button.IsEnabled());
    ASSERT_TRUE(StepUntil([&] { return button.IsEnabled(); }));
    button.OnClick.Raise();
    CloseAdEarly();
    EXPECT_EQ(presses, 0);
    button.OnClick.Raise();
    // Five seconds let the second ad run to its end. The first, closed early, has left the count
    // at 0.
    StepSeconds(5);
    EXPECT_EQ(presses, 1);
}

}  // namespace
}  // namespace game
