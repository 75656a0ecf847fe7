/*
 * Exercises what takes the place of the publisher's services: ads drawn by the game itself, the
 * remote configuration and the journal of reported calls. Most tests start the game or the
 * publisher part, ask through QuorKit or its controller, then run frames and read the visible
 * texts, the results or the files. The pacing rules are tested without a launch, as AdPacing is
 * handed its times as plain numbers.
 */
#include "engine/audio/audio.h"
#include "platform/ads/ad_pacing.h"
#include "platform/ads/native_card.h"
#include "platform/journal.h"
#include "publisher/facade/quor_kit_controller.h"
#include "publisher/publisher_test.h"
#include "publisher/sdk/quor_kit.h"
#include "publisher/sdk/quor_kit_ui.h"
#include "publisher/sdk/runtime_info.h"

namespace game {
namespace {

using StandIns = PublisherTest;

TEST_F(StandIns, ARewardedAdHoldsTheGameAndPaysOnlyWhenWatchedToTheEnd) {
    Launch();
    std::vector<bool> results;
    QuorKitController::OnRewardClose.Add(this, [&](bool isRewarded) { results.push_back(isRewarded); });
    const auto isGameHeld = [] {
        return std::array{Time::IsFrozen(), Audio::IsPaused(), QuorKitUI::Instance()->IsPopupShowed()};
    };

    QuorKitController::ShowRewarded(AD_REWARDED_REVIVE, {});
    // Leaving the application and coming back must not release the game while the ad is still up.
    Application::SetPaused(true);
    Application::SetPaused(false);
    StepSeconds(1.f);
    EXPECT_THAT(isGameHeld(), testing::Each(true));
    EXPECT_THAT(VisibleTexts(), Contains(HasSubstr("placeholder")));
    Tap("Close");
    EXPECT_THAT(isGameHeld(), testing::Each(false));

    QuorKitController::ShowRewarded(AD_REWARDED_REVIVE, {});
    // Closing the first ad after one second paid nothing. The second is left alone: at 2.9 seconds
    // there is no new result, at 3.1 it has paid, so it runs for about 3.
    StepSeconds(2.9f);
    EXPECT_THAT(results, ElementsAre(false));
    StepSeconds(0.2f);
    EXPECT_THAT(results, ElementsAre(false, true));
}

TEST_F(StandIns, AsShippedOnlyRewardedAdsHaveFill) {
    StartPublisher();
    QuorKit::showBanner();
    Step();
    EXPECT_FALSE(QuorKit::showInterstitial(AD_INTERSTITIAL_BACK_HOME));
    EXPECT_THAT(VisibleTexts(), IsEmpty());
    EXPECT_TRUE(QuorKit::isRewardedAvailable(AD_REWARDED_SKIP));
}

TEST_F(StandIns, ShowsOneInterstitialForAWinThatAsksForSeveral) {
    Launch(R"({"interstitials": true})");
    EXPECT_TRUE(QuorKit::showInterstitial(AD_INTERSTITIAL_LEVEL_COMPLETED));
    StepSeconds(5.f);
    EXPECT_FALSE(QuorKit::showInterstitial(AD_INTERSTITIAL_AFTER_WIN_WINDOW));
    // Fifty seconds after the first ad the next is allowed, while five seconds after it one was
    // refused.
    StepSeconds(45.f);
    EXPECT_TRUE(QuorKit::showInterstitial(AD_INTERSTITIAL_PLAY_EVOLUTION));
}

TEST(InterstitialPacing, HoldsAnAdBackByEachRuleOfItsGroup) {
    // The session begins 1000 seconds after the first start of the application, so a limit of 1050
    // is reached at 50.
    AdPacing pacing(1000);
    pacing.NoteInterstitial(10);
    pacing.NoteInterstitial(20);
    pacing.NoteRewarded(25);
    // Intervals count from the latest event: 20 + 15 = 35 after the interstitial, 25 + 20 = 45
    // after the rewarded ad. With two ads allowed in 60 seconds, room returns when the one at 10
    // drops out, at 70. In the last row the forced ad, at 20 + 100 = 120, overrides the wait until
    // 500.
    const std::pair<RCAdsGroupDTO, double> firstAllowedTimes[] = {
        {{.skip_after_start = 40}, 40},
        {{.skip_after_first_app_start = 1050}, 50},
        {{.skip_after_interstitial = 15}, 35},
        {{.skip_after_rewarded = 20}, 45},
        {{.skip_period_duration = 60, .skip_period_limit = 2}, 70},
        {{.skip_after_start = 500, .force_impression_every = 100}, 120},
    };
    for (const auto& [rules, time] : firstAllowedTimes) {
        // One second earlier is still refused, so the limit itself is the first moment allowed.
        EXPECT_FALSE(pacing.Allows(rules, time - 1)) << time;
        EXPECT_TRUE(pacing.Allows(rules, time)) << time;
    }
}

TEST_F(StandIns, DeliversTablesAsTextsAndSwitchesToASegmentsConfiguration) {
    // The setting names this file after an "@" and receives its contents, without the note and the
    // spaces.
    WriteFile("mine.json", "// a note\n{\"min\": 1}");
    Launch("{}", R"({"game_settings": {"offline_seconds": "@mine.json"}})");
    EXPECT_EQ(QuorKit::gameConfig().offline_seconds, R"({"min":1})");
    EXPECT_THAT(QuorKit::gameConfig().evolution_reward, StartsWith("{"));
    EXPECT_EQ(QuorKit::gameConfig().is_infinite_game, 0);

    const std::string version = std::string(Application::Version()) + ".2";
    QuorKitController::RequestConfigMigration(version);
    Step();
    EXPECT_EQ(QuorKitController::QuorKitVersion(), version);
    EXPECT_EQ(QuorKit::gameConfig().is_infinite_game, 1);
    EXPECT_EQ(QuorKit::gameConfig().are_eggs_enabled, 1);
}

TEST_F(StandIns, KeepsItsJournalAndItsDeviceIdAcrossLaunchesWithinABound) {
    Launch();
    const std::string deviceId = QuorKit::runtimeInfo().idfv;
    QuorKit::trackEvent("museum_open");
    // Another seed with the same folder: an identifier that stays the same was read from the
    // folder and not drawn again.
    Restart({.dataFolder = DataFolder(), .seed = 2});
    EXPECT_EQ(QuorKit::runtimeInfo().idfv, deviceId);
    QuorKit::trackApplicationLoaded();
    EXPECT_THAT(*ReadWholeFile(DataFolder() / "journal.jsonl"),
                testing::EndsWith(R"({"method":"trackEvent","args":["museum_open",0,0,0,0,"","","",""]}
{"method":"trackApplicationLoaded","args":[]}
)"));

    // These events carry 2.5 million bytes of text, so the file has to keep within its bound while
    // it is being written.
    for (int i = 0; i < 25; ++i) QuorKit::trackEvent("long", std::string(100'000, 'x'));
    EXPECT_LT(std::filesystem::file_size(DataFolder() / "journal.jsonl"), Journal::FULL_SIZE);
}

}  // namespace
}  // namespace game
