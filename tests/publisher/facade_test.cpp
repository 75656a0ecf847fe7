#include "core/progress/progress_manager.h"
#include "platform/ads/native_card.h"
#include "publisher/facade/ads_manager.h"
#include "publisher/facade/native_android_review_manager.h"
#include "publisher/facade/quor_kit_controller.h"
#include "publisher/facade/tutorial_logs_manager.h"
#include "publisher/publisher_test.h"

namespace game {
namespace {

using PublisherFacade = PublisherTest;

TEST_F(PublisherFacade, AsksForInterstitialsAndTheBannerOnlyAfterTheRatingPrompt) {
    Launch(R"({"interstitials": true, "banner": true})");
    const auto askForAds = [] {
        QuorKitController::ShowBanner();
        QuorKitController::ShowInterstitial(AD_INTERSTITIAL_BACK_HOME);
        return TakeNativeCalls("show");
    };
    // Both requests are dropped here, not put off: the second round below finds one call of each
    // kind.
    EXPECT_THAT(askForAds(), IsEmpty());

    // The result is false, yet the prompt counts as shown and opens the way for ads.
    EXPECT_FALSE(QuorKitController::ShowRateUsPopup());
    // The prompt's own call is in this list because it also starts with "show" and was made after
    // the last take.
    EXPECT_THAT(askForAds(), ElementsAre("showCustomRateAppPopup(0)", "showBanner()",
                                         R"(showInterstitial("ad_interstitial_back_home",0))"));
    EXPECT_TRUE(NativeCard::IsUp());
}

TEST_F(PublisherFacade, LaunchesTheStoresReviewOnceItsTokenHasCome) {
    Launch(R"({"reviewToken": true})");
    NativeAndroidReviewManager::Initialize();
    // The token has not come before the first frame, so this falls back to false; after one Step
    // the same call succeeds.
    EXPECT_FALSE(QuorKitController::ShowRateUsPopup());
    Step();
    EXPECT_TRUE(QuorKitController::ShowRateUsPopup());
}

TEST_F(PublisherFacade, ReportsALevelsStartOnceUnlessAskedToResend) {
    Launch();
    const auto reportsOfStart = [](bool canResend) {
        QuorKitController::TrackLevelStarted(5, canResend, "fish_1");
        return TakeNativeCalls("trackLevelStarted");
    };
    EXPECT_THAT(reportsOfStart(false), ElementsAre(R"(trackLevelStarted(5,0,0,"","","fish_1",""))"));
    QuorKitController::TrackLevelFailed(5, "fish_1");
    // The data folder survives this restart, so the start reported before it is still remembered.
    // The failure in between has not cleared it.
    Launch();
    EXPECT_THAT(reportsOfStart(false), IsEmpty());
    EXPECT_THAT(reportsOfStart(true), SizeIs(1));
    // Completing the level clears the memory of its start, so the next start is reported even
    // without a resend.
    QuorKitController::TrackLevelCompleted(5, "fish_1");
    EXPECT_THAT(reportsOfStart(false), SizeIs(1));
}

TEST_F(PublisherFacade, SendsAnalyticsInTheOrderThatTheNativePartTakes) {
    Launch();
    QuorKitController::TrackEvent("timer_merge", 5, 7, "a", "b");
    // SoftCurrency goes out as 3, and the item's info as one JSON string with its keys in
    // alphabetical order, so "source" precedes "type" although the type is given first.
    QuorKitController::TrackItem("Fish_2", 3, UsualSourceType::SoftCurrency, ItemQuorKitAnalyticInfo{"unit", "merge"});
    QuorKitController::SoftInCome(10, 250, "ads_roulette_income", "x3");
    QuorKitController::TrackClick("Merge", "restart_button");
    QuorKitController::TrackRewardedOffer(AD_REWARDED_SKIP);
    // Taken without a prefix, so a call too many fails the test just as a missing or misplaced one
    // does.
    EXPECT_THAT(TakeNativeCalls(),
                ElementsAre(R"(trackEvent("timer_merge",5,7,0,0,"a","b","",""))",
                            R"(trackItem("Fish_2",3,3,"{\"source\":\"merge\",\"type\":\"unit\"}",""))",
                            R"(trackSoftIncome(10,250,"ads_roulette_income","x3",""))",
                            R"(trackClick("Merge","restart_button",0,null))",
                            R"(trackRewardedOffer("ad_rewarded_skip","",1))"));
}

// What the game itself does not send yet must still reach the native part whole, in its order.
TEST_F(PublisherFacade, SendsTheRarerAnalyticsWithAllTheirParts) {
    Launch();
    QuorKitController::TrackExtraLevelStarted();
    QuorKitController::TrackLevelExtraCompleted();
    QuorKitController::TrackLevelExtraFailed();
    QuorKitController::TrackChunkStarted("forest", 2);
    // Values keep their types in the JSON string: the integer 10 stays bare, while the text below
    // is quoted.
    QuorKitController::TrackChunkCompleted({{"eaten", int64_t{10}}});
    QuorKitController::TrackChunkFailed({{"why", std::string("timeout")}});
    QuorKitController::TrackItemLoss("Fish_2", 1, UsualSourceType::SoftCurrency,
                                     ItemQuorKitAnalyticInfo{"unit", "merge"});
    // Has no native call of its own: it goes out as trackItem with zeros and empty info.
    QuorKitController::UnlockItem("Dino_1");
    // Also shares a call, trackEvent, where the tag's text "t1" takes the eighth place, after "a"
    // and "b".
    QuorKitController::TrackTag("boss", "t1", 1, 2, "a", "b");
    QuorKitController::TrackAppLoaded();
    EXPECT_THAT(TakeNativeCalls(),
                ElementsAre(R"(trackLevelExtraStarted(0,"","","",""))", R"(trackLevelExtraCompleted(0,0,"","","",""))",
                            R"(trackLevelExtraFailed(0,0,"","","",""))", R"(trackChunkStarted("forest",2,"{}","",""))",
                            R"(trackChunkCompleted("{\"eaten\":10}","",""))",
                            R"(trackChunkFailed("{\"why\":\"timeout\"}","",""))",
                            R"(trackItemLoss("Fish_2",1,3,"{\"source\":\"merge\",\"type\":\"unit\"}",""))",
                            R"(trackItem("Dino_1",0,0,"{}",""))", R"(trackEvent("boss",1,2,0,0,"a","b","t1",""))",
                            "trackApplicationLoaded()"));
}

TEST_F(PublisherFacade, ReportsAFunnelStepOncePerInstallAndOnlyInTheFirstLevels) {
    Launch();
    TutorialLogsManager::LogTutorialEvent(TutorialNames::FIRST_TAP);
    TutorialLogsManager::LogTutorialEvent(TutorialNames::FIRST_TAP);
    EXPECT_THAT(TakeNativeCalls(), ElementsAre(R"(trackTutorialStep("tutorial_name","first_tap",""))"));

    Launch();
    // The limit lies between 3 and 4 completed levels. At 3 a new step is still sent, and
    // FIRST_TAP is missing only because it went out before the restart; at 4 even the new
    // PLAY_BUTTON is held back.
    ProgressManager::SetSummaryLastCompletedLevel(3);
    TutorialLogsManager::LogTutorialEvent(TutorialNames::FIRST_TAP);
    TutorialLogsManager::LogTutorialEvent(TutorialNames::BUY_BUTTON);
    ProgressManager::SetSummaryLastCompletedLevel(4);
    TutorialLogsManager::LogTutorialEvent(TutorialNames::PLAY_BUTTON);
    EXPECT_THAT(TakeNativeCalls(), ElementsAre(HasSubstr("buy_button")));
}

TEST_F(PublisherFacade, SpendsTicketsBeforeItShowsAds) {
    Launch();
    // One ticket for two offers: the first spends it, so the second has to show an ad.
    ProgressManager::AddSkipTicketsCount(1, "debug", false);
    Spawn(R"({"extends": "theme/canvas", "children": {"Badge": {"extends": "publisher/ad_badge"}}})");
    const auto showsTicket = [] { return Scenes::Active().Top().Find("Test/Badge/Ticket")->IsActiveSelf(); };
    EXPECT_TRUE(showsTicket());
    TakeNativeCalls();

    std::vector<bool> results;
    const auto offerAndShow = [&] {
        AdsManager::TrackRewardedOffer(AD_REWARDED_REVIVE);
        AdsManager::ShowRewarded(AD_REWARDED_REVIVE, [&](bool isRewarded) { results.push_back(isRewarded); });
    };
    offerAndShow();
    // With a ticket the reward comes within the call, before any frame runs, and the spending is
    // tracked in place of a rewarded offer.
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_THAT(TakeNativeCalls("track"), ElementsAre(R"(trackHardOutcome(1,0,"ad_rewarded_revive","",""))"));
    EXPECT_FALSE(showsTicket());

    offerAndShow();
    EXPECT_THAT(TakeNativeCalls("track"), ElementsAre(StartsWith("trackRewardedOffer")));
    // Still only the ticket's result: the ad's own comes after about three seconds of frames.
    EXPECT_THAT(results, SizeIs(1));
    StepSeconds(3.1f);
    EXPECT_THAT(results, ElementsAre(true, true));
}

TEST_F(PublisherFacade, AnAdButtonCountsDownAndPollsOnceASecondWhileItsAdIsNotReady) {
    Launch("{}", R"({"ads_places": [{"place": "here", "status": "off"}]})");
    SceneObject& button = Spawn(
        R"({"extends": "theme/canvas", "children": {"Badge": {"extends": "publisher/ad_badge", "let": {"place": "here"}}}})");
    // Stops between two polls, so that switching the button off and on shows whether polling
    // starts afresh. Afresh, 3.5 seconds hold polls at 1, 2 and 3. Carried on from 0.6, they would
    // hold four, at 0.4, 1.4, 2.4 and 3.4, and a second timer left running would add still more.
    StepSeconds(0.6f);
    button.SetActive(false);
    button.SetActive(true);
    TakeNativeCalls();
    StepSeconds(3.5f);
    EXPECT_THAT(TakeNativeCalls("isRewardedAvailable"), SizeIs(3));
    EXPECT_THAT(VisibleTexts(), ElementsAre("5"));

    ChangeRemoteConfig(R"({"ads_places": []})");
    StepSeconds(3.f);
    // With the place no longer off, the next poll finds the ad ready and is the last: one call in
    // three seconds, and the countdown's text is gone.
    EXPECT_THAT(TakeNativeCalls("isRewardedAvailable"), SizeIs(1));
    EXPECT_THAT(VisibleTexts(), IsEmpty());
}

TEST_F(PublisherFacade, TellsAnAdsResultOnlyToThoseWhoListenedWhenItWasAskedFor) {
    Launch();
    Texts heard;
    QuorKitController::OnRewardClose.Add(this, [&] { heard.push_back("early"); });
    QuorKitController::ShowRewarded("ad_rewarded_skip", [&](bool) { heard.push_back("caller"); });
    // Added while the ad is already up, so it must not hear this ad's close. The caller's own
    // callback runs before the listeners.
    QuorKitController::OnRewardClose.Add(this, [&] { heard.push_back("late"); });
    StepSeconds(4.f);
    EXPECT_THAT(heard, ElementsAre("caller", "early"));
}

}  // namespace
}  // namespace game
