/*
 * Starts the publisher SDK on a native side set up by the first JSON text and a remote
 * configuration given by the second, then compares what the game would see with what reached the
 * outside. Input comes through the game-facing QuorKit calls or, for new configurations, through
 * the callbacks of the bridge. The Take functions empty what they return, so a later expectation
 * covers only what came after the previous taking. Frames pass only when a test steps them, which
 * is why an expectation with no step before it checks what the call did on the spot.
 */
#include "engine/time/clock.h"
#include "platform/ads/native_card.h"
#include "publisher/config/remote_config_manager.h"
#include "publisher/facade/quor_kit_controller.h"
#include "publisher/loopback_server.h"
#include "publisher/publisher_test.h"
#include "publisher/sdk/bridge/qgs_bridge.h"
#include "publisher/sdk/bridge/qk_bridge_manager.h"
#include "publisher/sdk/bridge/quor_kit_bridge_callbacks.h"
#include "publisher/sdk/qk_manager.h"
#include "publisher/sdk/qk_ui_manager.h"
#include "publisher/sdk/quor_kit.h"
#include "support/allocation_counter.h"

namespace game {
namespace {

using PublisherSdk = PublisherTest;

// The configuration has to be in place as soon as StartPublisher returns, long before
// isInitialized() holds: are_eggs_enabled goes from 0 to 1 without a frame being run.
TEST_F(PublisherSdk, TakesItsSevenStepsOfflineWithTheConfigurationFirst) {
    Prepare(R"({"startUpSeconds": 1, "banner": true})");
    EXPECT_EQ(QuorKit::gameConfig().are_eggs_enabled, 0);
    StartPublisher();
    EXPECT_EQ(QuorKit::gameConfig().are_eggs_enabled, 1);

    // Discards the calls made during the start, so that the empty list below speaks only for the
    // banner, the offer and the second init. None of them may reach the native side this early;
    // the repeated init shows up later as an exception event.
    TakeNativeCalls();
    QuorKit::showBanner();
    QuorKitController::TrackRewardedOffer(AD_REWARDED_SKIP);
    QuorKit::init({});
    EXPECT_THAT(TakeNativeCalls(), IsEmpty());

    std::set<EInitState> states;
    EXPECT_TRUE(StepUntil([&] {
        // The state is noted before the end is tested, and StepUntil asks once before its first
        // frame, so both the first and the last state are in the set. A state passed through
        // within one frame would be missed and leave fewer than 7.
        states.insert(QKManager::Instance().GetInitState());
        return QuorKit::isInitialized();
    }));
    EXPECT_THAT(states, SizeIs(7));
    EXPECT_THAT(TakeEvents(), ElementsAre(StartsWith("vireo_engine"), "qk_version_vireo 2026112700",
                                          "qk_vireo_exception QuorKit.init() method was called 2 times."));
    EXPECT_EQ(Http::PendingCount(), 0);
}

TEST_F(PublisherSdk, ReplacesTheConfigurationWholeAndKeepsItWhenTheNewOneIsBad) {
    Launch();
    int updates = 0;
    QuorKitConfig::remoteConfigUpdated.Add(this, [&] { ++updates; });
    const auto deliver = [&](std::string_view text) {
        QuorKitBridgeCallbacks::Instance().onRemoteConfigUpdated(WriteFile("new.json", text));
    };

    // Three unusable texts and one missing file make the four reports expected below. The
    // installed configuration survives them all, and the listener stays silent: updates is 1 only
    // after the good delivery.
    for (const char* bad : {"", "[1]", R"({"runtime": )"}) deliver(bad);
    QuorKitBridgeCallbacks::Instance().onRemoteConfigUpdated(TemporaryFolder() / "missing.json");
    EXPECT_THAT(TakeEvents("qk_vireo_exception"), SizeIs(4));
    EXPECT_EQ(QuorKit::gameConfig().are_eggs_enabled, 1);

    // Sections that are null or left out fall back to defaults instead of keeping their old
    // values, so are_eggs_enabled returns to 0. The segment of 4 becomes the last part of the
    // version.
    deliver(R"({"runtime": {"segment": 4}, "ads_settings": null, "game_settings": null})");
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(QuorKit::gameConfig().are_eggs_enabled, 0);
    EXPECT_EQ(QuorKit::remoteConfig().ads_settings.cross_refresh_timeout, 15);
    EXPECT_EQ(QuorKitController::QuorKitVersion(), std::string(Application::Version()) + ".4");
}

TEST_F(PublisherSdk, AValueOfTheWrongTypeKeepsItsDefaultAndTheOthersApply) {
    struct Case {
        const char* what;
        Json wrong;
        const char* key;
    };
    const Case cases[] = {
        {"a text for a switch", {{"game_settings", {{"is_infinite_game", "1"}}}}, "game_settings.is_infinite_game"},
        {"a fraction for a whole number",
         {{"game_settings", {{"mission_dna_reward", 1.5}}}},
         "game_settings.mission_dna_reward"},
        {"a number for a table", {{"game_settings", {{"spawn_settings", 5}}}}, "game_settings.spawn_settings"},
        {"a list for a record", {{"ads_settings", Json::array()}}, "ads_settings"},
    };
    Launch();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Json config = {{"runtime", {{"segment", 4}}}, {"game_settings", {{"are_eggs_enabled", 1}, {"egg_info", "{}"}}}};
        // The merge adds the wrong value beside the good ones in game_settings, while the list for
        // ads_settings, not being an object, takes the place of the whole section. Since a
        // delivery replaces the configuration entirely, nothing carries over from one case to the
        // next.
        config.merge_patch(c.wrong);
        QuorKitBridgeCallbacks::Instance().onRemoteConfigUpdated(WriteFile("new.json", config.dump()));

        const RemoteConfig& installed = QuorKit::remoteConfig();
        EXPECT_EQ(installed.runtime.segment, 4);
        EXPECT_EQ(installed.game_settings.are_eggs_enabled, 1);
        EXPECT_EQ(installed.game_settings.egg_info, "{}");
        // No value is converted to fit: the text "1" does not become 1, and 1.5 is not cut down to
        // 1.
        EXPECT_EQ(installed.game_settings.is_infinite_game, 0);
        EXPECT_EQ(installed.game_settings.mission_dna_reward, 0);
        EXPECT_EQ(installed.game_settings.spawn_settings, "");
        EXPECT_EQ(installed.ads_settings.cross_refresh_timeout, 15);
        EXPECT_THAT(TakeEvents("qk_vireo_exception"), ElementsAre(HasSubstr(std::string(c.key) + ": expected")));
    }
}

TEST_F(PublisherSdk, ReportsAFloodOfWrongValuesShortlyAndReadsItCheaply) {
    constexpr size_t WRONG = 100'000;
    const Json placements(std::vector<int>(WRONG, 1));
    const Json config = {{"runtime", {{"segment", 4}}},
                         {"ads_settings", {{"orlen_config", {{"force_placements", placements}}}}}};
    Launch();
    const std::filesystem::path file = WriteFile("flood.json", config.dump());
    // Read after the file is written, so that building and dumping the large text is not counted.
    // The counter belongs to this thread and sees only work that the callback does here.
    const size_t before = AllocationCount();
    QuorKitBridgeCallbacks::Instance().onRemoteConfigUpdated(file);
    const size_t allocations = AllocationCount() - before;

    EXPECT_EQ(QuorKit::remoteConfig().runtime.segment, 4);
    const Texts reports = TakeEvents("qk_vireo_exception");
    ASSERT_THAT(reports, SizeIs(1));
    const std::string place = "ads_settings.orlen_config.force_placements";
    // Ten misfits are named, [0] to [9], and the other 100000 - 10 = 99990 are only counted, which
    // keeps the report below 1000 characters however long the list is.
    EXPECT_THAT(reports[0], testing::AllOf(HasSubstr(place + "[0]: expected a text, found 1; "),
                                           HasSubstr(place + "[9]: expected a text, found 1; and 99990 more"),
                                           Not(HasSubstr(place + "[10]"))));
    EXPECT_LT(reports[0].size(), 1000u);
    // Only the misfits that are named cost anything beyond their count.
    EXPECT_LT(allocations, WRONG / 10);
}

TEST_F(PublisherSdk, FetchesAndCachesTheConfigurationAndTheTimeFromARealServer) {
    LoopbackServer server;
    server.Serve("/config/tandiko", R"({"runtime": {"segment": 9}})");
    server.Serve("/runtime", R"({"timestamp": 1234})");
    server.Start();
    const auto fetch = [] {
        QKUiManager::Instance().StartRoutine(RemoteConfigManager::Instance().RequestRemoteConfigUpdate());
        AwaitNetwork();
    };
    Launch(Json{{"configUrl", server.Url()}, {"liveUrl", server.Url()}}.dump());
    fetch();
    EXPECT_EQ(QuorKit::remoteConfig().runtime.segment, 9);
    EXPECT_THAT(server.TakeRequests("/config"),
                ElementsAre(HasSubstr("&quorkit=2026112700&embedded=1&v=4&pretty=1&mv=3&_=")));
    EXPECT_THAT(TakeEvents("config_loaded"), ElementsAre("config_loaded network"));

    std::vector<int64_t> times;
    // Two requests go out before the network is awaited, yet only one callback is answered: times
    // holds a single 1234, not two.
    for (int i = 0; i < 2; ++i)
        QKManager::Instance().GetServerTimestamp([&](bool, int64_t time) { times.push_back(time); });
    AwaitNetwork();
    EXPECT_THAT(times, ElementsAre(1234));

    // Nothing is served at this address, so the fetch ends in a 404. Segment 9 can then only come
    // from what the earlier launch stored, which shows that a failed fetch leaves the cached
    // configuration in force.
    Launch(Json{{"configUrl", server.Url("/gone")}}.dump());
    fetch();
    EXPECT_EQ(QuorKit::remoteConfig().runtime.segment, 9);
    EXPECT_THAT(TakeEvents("qk_vireo"),
                ElementsAre(HasSubstr("NetworkError: Request failed. Error status code: 404.")));
}

TEST_F(PublisherSdk, LooksTextsUpInTheBestLanguageThatHasThem) {
    AddContent(
        "texts/QuorKit/DefaultLocalizations/quorkit_localization_de.json",
        R"({"hash": "1", "strings": {"sign_in": "Anmelden", "rii_watch": "", "line": "{0} {1} {2} {3}\\nEnde"}})");
    // "xx" has no texts, so German is used. A German text that is empty counts as absent and gives
    // way to the English "Watch", and a key found nowhere is returned as it is.
    Launch(R"({"languages": ["xx", "de"]})");
    EXPECT_EQ(QuorKitController::GetLocalizedString("sign_in"), "Anmelden");
    EXPECT_EQ(QuorKitController::GetLocalizedString("rii_watch"), "Watch");
    EXPECT_EQ(QuorKitController::GetLocalizedString("no_such_key"), "no_such_key");
    // Arguments are numbered from 1 and filled in once: {1} becomes "{3}", which is not replaced
    // again by "c". {0} has no argument and {2} was given as {}, so both stay. The backslash and n
    // in the file come out as a real line break.
    EXPECT_EQ(QuorKitController::GetLocalizedString("line", "{3}", {}, "c"), "{0} {3} {2} c\nEnde");

    const std::string download = WriteFile("quorkit_localization_de_2.json", R"({"strings": {"sign_in": "Los"}})");
    const std::string native = Json{{"languages", {"de"}}, {"localizationFiles", {download}}}.dump();
    Launch(native);
    EXPECT_EQ(QuorKitController::GetLocalizedString("sign_in"), "Los");
    EXPECT_EQ(QuorKit::getCurrentLanguage(), QuorKitLanguage::German);

    // The language chosen by the player must outlast the relaunch and win over the native side,
    // which still lists German and still offers the downloaded file.
    QuorKit::setLanguage(QuorKitLanguage::English);
    Launch(native);
    EXPECT_EQ(QuorKitController::GetLocalizedString("sign_in"), "Sign in");
}

TEST_F(PublisherSdk, RepeatsOneAvailabilityForAllPlacesForHalfASecondOfMonotonicTime) {
    Launch("{}", R"({"ads_places": [{"place": "closed", "status": "off"}]})");
    EXPECT_TRUE(QuorKit::isRewardedAvailable("open"));
    // "closed" is switched off but gets the answer just given for "open", because one answer is
    // shared by all places until it lapses.
    EXPECT_TRUE(QuorKit::isRewardedAvailable("closed"));
    // With the clock set back an hour, an age measured by it would be negative and the old answer
    // would hold for another hour. After 0.55 seconds of frames the place must be asked about
    // afresh.
    Clock::Shift(TimeSpan::FromSeconds(-3600));
    StepSeconds(0.55f);
    EXPECT_FALSE(QuorKit::isRewardedAvailable("closed"));

    std::optional<bool> result;
    QuorKit::showRewarded("closed", [&](bool isRewarded) { result = isRewarded; });
    EXPECT_EQ(result, false);
}

TEST_F(PublisherSdk, KeepsTheCallbackOfAnAdThatIsShownFromAnothersCallback) {
    Launch();
    int closes = 0;
    // The second ad is requested while the first one's callback is still running. If the finished
    // ad's callback were cleared after the call instead of before it, the second would be lost and
    // closes would stay 0.
    QuorKit::showRewarded(
        "first", [&](bool) { QuorKit::showRewarded("second", [&](bool isRewarded) { closes += isRewarded; }); });
    StepSeconds(6.5f);
    EXPECT_EQ(closes, 1);
}

TEST_F(PublisherSdk, SurvivesANativePartThatThrows) {
    Launch(R"({"failingCalls": ["isRewardedAvailable", "getRuntimeInfo"]})");
    EXPECT_FALSE(QuorKit::isRewardedAvailable("here"));
    EXPECT_THAT(TakeEvents(), ElementsAre(StartsWith("qk_vireo_exception [RunOnMainThreadWithResult] exception")));
    EXPECT_EQ(QuorKit::runtimeInfo().version, "");

    Launch(R"({"failingCalls": ["trackEvent"]})");
    QuorKit::trackEvent("museum_open");
    // The event is still recorded although the native call throws, and exactly one report follows
    // it, so reporting the failure must not set off further reports.
    EXPECT_THAT(TakeEvents(), ElementsAre("museum_open", StartsWith("qk_vireo_exception")));
}

TEST_F(PublisherSdk, ReportsTheGamesErrorsAtMostEverySixSeconds) {
    Launch();
    // The errors fall at 0, 1.1, 2.2 seconds and so on. Fault 5 at 5.5 seconds is still within six
    // seconds of fault 0, fault 6 at 6.6 is reported, and fault 7 at 7.7 is again too soon.
    for (int second = 0; second < 8; ++second) {
        Log::Error("fault {}", second);
        StepSeconds(1.1f);
    }
    // These errors are intended; left untaken, they would fail the test when the fixture is
    // destroyed.
    TakeErrors();
    EXPECT_THAT(TakeEvents(), ElementsAre("qk_vireo_exception fault 0", "qk_vireo_exception fault 6"));
}

TEST_F(PublisherSdk, CountsDownBeforeAnInterstitialButNotInTheBackground) {
    Launch(R"({"interstitials": true})");
    int closes = 0;
    EXPECT_TRUE(QuorKit::showInterstitialWithPopup("first", 3, {}, [&] { ++closes; }));
    StepSeconds(1.2f);
    // A countdown is already up, so this request is skipped and its callback never runs; otherwise
    // closes would gain 10.
    QuorKit::showInterstitialWithPopup("second", 9, {}, [&] { closes += 10; });
    Application::SetPaused(true);
    StepSeconds(3.f);
    Application::SetPaused(false);
    // Coming back from the background can bring one very long frame. Neither it nor the 3 paused
    // seconds may use up the countdown: 1.2 + 0.7 seconds leave about 1.1 of 3, which is shown as
    // 2.
    Application::RunFrame(60.f);
    StepSeconds(0.7f);
    EXPECT_THAT(VisibleTexts(), Contains("2"));
    EXPECT_FALSE(NativeCard::IsUp());

    StepSeconds(1.2f);
    EXPECT_TRUE(NativeCard::IsUp());
    StepSeconds(3.1f);
    EXPECT_EQ(closes, 1);
    EXPECT_THAT(TakeEvents(), ElementsAre("qk_interstitial_popup_show first", "qk_interstitial_popup_skip second",
                                          "qk_interstitial_popup_hide first"));
}

TEST_F(PublisherSdk, ACountdownOfNoLengthLeadsStraightToTheAd) {
    Launch(R"({"interstitials": true})", R"({"ads_settings": {"qk_interstitial_popup_delay": 0}})");
    QuorKit::showInterstitialWithPopup("here", 0, {}, {});
    // The rings are read before any frame runs. A share of a zero length would be 0 / 0, a NaN
    // that equals nothing, so the comparison with 0 also rules that out.
    std::vector<float> ringFills;
    for (const UiImage* image : Scenes::FindAll<UiImage>()) {
        if (image->Owner().Name() == "Ring") ringFills.push_back(image->FillAmount());
    }
    EXPECT_THAT(ringFills, ElementsAre(0.f));
    Step();
    EXPECT_TRUE(NativeCard::IsUp());
}

TEST_F(PublisherSdk, KnowsWhichPlacesAreSwitchedOff) {
    Launch(R"({"interstitials": true})", R"({"ads_places": [{"place": "shut", "status": "off"}]})");
    QKManager& sdk = QKManager::Instance();
    EXPECT_FALSE(sdk.IsRewardedPlacementAvailable("shut"));
    // Asked right after "shut" with no frame between, and still answered differently: this call
    // does not share one answer among places as QuorKit::isRewardedAvailable does. A place that is
    // not listed counts as open.
    EXPECT_TRUE(sdk.IsRewardedPlacementAvailable("unlisted"));
    EXPECT_FALSE(sdk.IsInterstitialAvailable("shut", 0));
    StepSeconds(1.f);
    EXPECT_TRUE(sdk.IsInterstitialAvailable("unlisted", 0));
}

TEST_F(PublisherSdk, PassesFreeDataToTheNativePartAndAnswersLiveRequestsOnTheMainThread) {
    Launch();
    QGSBridge::SetExternalData("score", {{"best", 7}});
    EXPECT_THAT(TakeNativeCalls("setExternalData"), ElementsAre(R"(setExternalData("score","{\"best\":7}"))"));
    // Text that parses is returned as JSON, text that does not is kept as a JSON string, and an
    // empty text gives null, so the caller never has to handle a parse error.
    EXPECT_EQ(QGSBridge::DeserializeData("score", "[7]"), Json::array({7}));
    EXPECT_EQ(QGSBridge::DeserializeData("score", "no json"), Json("no json"));
    EXPECT_TRUE(QGSBridge::DeserializeData("score", "").is_null());

    std::optional<std::thread::id> answeredOn;
    QKBridgeManager::RequestLiveServer("news", "{}",
                                       [&](const std::string&) { answeredOn = std::this_thread::get_id(); });
    // The answer may not arrive inside the request itself; it is handed over during a later frame,
    // on the thread that runs the frames.
    EXPECT_FALSE(answeredOn);
    Step();
    EXPECT_EQ(answeredOn, std::this_thread::get_id());
}

}  // namespace
}  // namespace game
