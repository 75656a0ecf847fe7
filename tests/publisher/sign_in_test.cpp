/*
 * Plays the sign-in through with a native side that gives a chosen outcome, and checks the "pauth"
 * events, the state kept by QuorAuthManager and the results passed to callbacks. Boot goes through
 * the real launch, where an attempt starts by itself if the settings allow it; other tests then
 * ask again through Authenticate or ShowAuthUI. Only one attempt may be under way at a time, which
 * decides what a second request gets. The last tests cover the service of the other platform and
 * the account button.
 */
#include "publisher/auth/bridges/game_center_bridge.h"
#include "publisher/auth/bridges/gpgs_bridge.h"
#include "publisher/auth/quor_auth_manager.h"
#include "publisher/auth/quor_auth_routine_runner.h"
#include "publisher/publisher_test.h"
#include "publisher/sdk/qk_ui_manager.h"

namespace game {
namespace {

class SignIn : public PublisherTest {
protected:
    // The splash scene is replaced by an empty one before the boot. The authentication settings
    // travel as a text inside the configuration, so a test can also pass one that is empty or no
    // JSON. The second that is stepped covers the 0.2 seconds of start-up and an attempt that is
    // answered promptly.
    void Boot(std::string_view outcome, std::string_view authConfig = R"({"interactive_enabled": 1})") {
        AddContent("scenes/SplashScene.json", "{}");
        Prepare(Json{{"signIn", outcome}, {"startUpSeconds", 0.2}}.dump(),
                Json{{"game_settings", {{"quorAuthConfig", authConfig}}}}.dump());
        Application::Boot();
        StepSeconds(1.f);
    }
};

TEST_F(SignIn, ReportsEachOutcomeOfTheAttemptAtLaunch) {
    const struct {
        const char* outcome;
        const char* config;
        Texts events;  // how each starts
        bool isSignedIn;
    } cases[] = {
        {"Silent", "broken", {"pauth_started", "pauth_success 1 "}, true},
        {"Interactive",
         R"({"interactive_enabled": 1})",
         {"pauth_started", "pauth_ui_required", "pauth_success "},
         true},
        {"Interactive", "", {"pauth_started", "pauth_failed silent_only"}, false},
        {"Cancelled",
         R"({"interactive_enabled": 1})",
         {"pauth_started", "pauth_ui_required", "pauth_failed cancelled"},
         false},
        {"Error", "", {"pauth_started", "pauth_failed 7 error"}, false},
        {"NoActivity", "", {"pauth_started", "pauth_failed -110 error"}, false},
        {"NoPlugin", "", {"pauth_started", "pauth_failed -100 error"}, false},
        {"Silent", R"({"enabled": 0})", {"pauth_disabled"}, false},
    };
    for (const auto& [outcome, config, expected, isSignedIn] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", outcome, config));
        Boot(outcome, config);
        const Texts events = TakeEvents("pauth");
        // Has to stop the case on a mismatch, since the loop below indexes both lists by the same
        // i.
        ASSERT_EQ(events.size(), expected.size());
        for (size_t i = 0; i < events.size(); ++i) EXPECT_THAT(events[i], StartsWith(expected[i]));
        EXPECT_EQ(QuorAuthManager::IsAuthenticated(), isSignedIn);
        EXPECT_EQ(QuorAuthManager::PlayerId(), GPGSBridge::GetPlayerId());
        // The object that runs the attempt must be gone once there is a result, whichever way it
        // went.
        EXPECT_EQ(Scenes::FindFirst<QuorAuthRoutineRunner>(), nullptr);
    }
}

TEST_F(SignIn, StopsWaitingAfterTenSecondsOfPlayButStaysInProgress) {
    // A negative timeout is not taken literally; ten seconds apply instead. About 0.8 seconds of
    // waiting are over when Boot returns.
    Boot("NoAnswer", R"({"timeout": -1})");
    // At scale 0 these 11 seconds do not count. The wait stands at about 0.8 + 8.5 = 9.3 seconds
    // at the first check and at 10.3 at the second, so the timeout falls between them.
    Time::SetScale(0.f);
    StepSeconds(11.f);
    Time::SetScale(1.f);
    StepSeconds(8.5f);
    EXPECT_THAT(TakeEvents("pauth"), ElementsAre("pauth_started"));
    StepSeconds(1.f);
    EXPECT_THAT(TakeEvents("pauth"), ElementsAre("pauth_timeout"));

    // The native side may still answer after the timeout, so the attempt is not given up, and a
    // new one is refused within the call.
    int code = 0;
    QuorAuthManager::Authenticate([&](const PlatformAuthResult& result) { code = result.ErrorCode; }, true);
    EXPECT_EQ(code, PlatformAuthResult::IN_PROGRESS);
}

TEST_F(SignIn, AFailuresCallbackMayTryAgain) {
    Boot("Interactive", "");
    PlatformAuthResult second;
    const auto askThePlayer = [&](const PlatformAuthResult&) {
        QuorAuthManager::ShowAuthUI([&](const PlatformAuthResult& result) { second = result; });
    };
    // The silent attempt fails and its callback asks the player at once. The manager must have
    // finished the first attempt before it calls back, or this second one would be refused as in
    // progress.
    QuorAuthManager::Authenticate(askThePlayer, false);
    Step(2);
    EXPECT_EQ(second.AuthType, PlatformAuthType::Interactive);
}

TEST_F(SignIn, WaitsToBeAskedWhenItIsNotAutomatic) {
    for (const bool isAutomatic : {true, false}) {
        AddContent("assets/QuorKit/QuorAuthConfig.json",
                   Json{{"class", "QuorAuthSettings"}, {"autoLogin", isAutomatic}, {"enableAndroid", true}}.dump());
        // An automatic sign-in has started by now, and the request below joins its result without
        // starting another. Otherwise nothing starts until that request, so the counts swap from 1
        // and 0 to 0 and 1.
        Boot("Silent");
        EXPECT_EQ(TakeEvents("pauth_started").size(), isAutomatic ? 1u : 0u);
        QKUiManager::Instance().StartRoutine(QuorAuthManager::Authenticate());
        Step(3);
        EXPECT_EQ(TakeEvents("pauth_started").size(), isAutomatic ? 0u : 1u);
        EXPECT_TRUE(QuorAuthManager::IsAuthenticated());
    }
}

TEST_F(SignIn, TheOtherPlatformsServiceRefusesAtOnce) {
    std::vector<int> codes;
    const SignInHandlers handlers{.onFailed = [&](int code, const std::string&) { codes.push_back(code); }};
    std::vector<std::string> logged;
    Log::OnMessage.Add(this, [&logged](LogLevel, const std::string& message) { logged.push_back(message); });
    GameCenterBridge::Authenticate(handlers, true);
    GameCenterBridge::ShowAuthUI(handlers);
    // Both refusals arrive without a frame being stepped.
    EXPECT_THAT(codes, ElementsAre(-999, -999));

    // What an iOS build's native side would send is only written down, since no sign-in here waits for it.
    GameCenterBridge::OnAuthSuccessCallback("T:1", "G:2", "Kit", 3);
    GameCenterBridge::OnAuthFailedCallback(7, "declined");
    GameCenterBridge::OnAuthUIRequiredCallback();
    EXPECT_THAT(codes, SizeIs(2));
    EXPECT_THAT(logged, ElementsAre(HasSubstr("Authenticate called in non-iOS environment"),
                                    HasSubstr("ShowAuthUI called in non-iOS environment"),
                                    "[GameCenterBridge] OnAuthSuccessCallback - teamPlayerId: T:1, "
                                    "gamePlayerId: G:2, displayName: Kit, authType: 3",
                                    "[GameCenterBridge] OnAuthFailedCallback - errorCode: 7, message: declined",
                                    "[GameCenterBridge] OnAuthUIRequiredCallback"));
}

TEST_F(SignIn, TheAccountButtonFollowsTheConfigurationAndTheLogIn) {
    // With quor_auth at 2 the button shows no text at all; at 1 it offers the sign-in, and after
    // that the same place leads to the profile.
    Launch("{}", R"({"runtime": {"quor_auth": 2}})");
    Spawn(
        R"({"extends": "theme/canvas", "EventSystem": {}, "children": {"Account": {"extends": "publisher/sign_in_button"}}})");
    Step();
    EXPECT_THAT(VisibleTexts(), IsEmpty());

    ChangeRemoteConfig(R"({"runtime": {"quor_auth": 1}})");
    Tap("SignIn");
    Step();
    EXPECT_THAT(VisibleTexts(), ElementsAre("Profile"));
    Tap("Profile");
    EXPECT_THAT(TakeNativeCalls("openQuorProfile"), SizeIs(1));
}

}  // namespace
}  // namespace game
