/*
 * Runs sign-in attempts against the platform and keeps the result of the last one. An attempt
 * passes TryBegin, which stores the callback and sets the progress flag, then AskPlatform, and
 * ends in one of the two bridge handlers, which track the outcome and call Complete.
 * AuthenticateAsConfigured wraps the same path in the remote configuration and a time limit. The
 * stored result, flag and callback are shared by all attempts, which is why only one may run at a
 * time.
 */
#include "publisher/auth/quor_auth_manager.h"

#include "publisher/auth/bridges/gpgs_bridge.h"
#include "publisher/auth/quor_auth_remote_config.h"
#include "publisher/auth/quor_auth_settings.h"
#include "publisher/config/quor_kit_game_config.h"
#include "publisher/sdk/quor_kit.h"

namespace game {

namespace {

constexpr std::string_view PLATFORM_NAME = "GPGS";

void LogAuthStep(std::string_view message) {
    QuorAuthLogger::Log(fmt::format("{} {}", QuorAuthManager::LogPrefix, message));
}

// The two expected outcomes, -2 and -1, are tracked by a fixed label. Other codes are sent as
// numbers with their message, or with "unknown" when the message is empty.
void ReportAuthFailure(int code, const std::string& message) {
    if (code == PlatformAuthResult::CANCELLED) return QuorKit::trackEvent("pauth_failed", "cancelled");
    if (code == PlatformAuthResult::SILENT_ONLY) return QuorKit::trackEvent("pauth_failed", "silent_only");
    QuorKit::trackEvent("pauth_failed", code, "error", message.empty() ? "unknown" : message);
}

std::string DescribeManualResult(const PlatformAuthResult& result) {
    return fmt::format("[PlatformAuth] Auth result: Success={0}, Type={1}, PlayerId={2}", result.Success,
                       EnumName(result.AuthType), result.PlayerId);
}

constexpr QuorAuthManager::Wording MANUAL_WORDING{
    .tag = "[PlatformAuth]",
    .starting = "[PlatformAuth] Starting {0} auth (allowInteractive: {1})",
    .timedOut = "[PlatformAuth] {0} authentication timed out after {1}s, sending event: pauth_timeout",
    .describe = &DescribeManualResult,
};

QuorAuthManager::ResultCallback NoteAnswer(std::shared_ptr<bool> isAnswered, const QuorAuthManager::Wording& wording) {
    // The flag is shared because this callback can outlive the routine that waits on it. An answer
    // after the time limit still finds a valid flag and is still logged. The wording is copied for
    // the same reason.
    return [isAnswered = std::move(isAnswered), wording](const PlatformAuthResult& result) {
        *isAnswered = true;
        QuorAuthLogger::Log(wording.describe(result));
    };
}

}  // namespace

void QuorAuthManager::Authenticate(ResultCallback onResult, bool allowInteractive) {
    if (!TryBegin(std::move(onResult))) return;
    LogAuthStep(
        fmt::format("[PlatformAuth/Android] Starting GPGS authentication (allowInteractive: {0})", allowInteractive));
    QuorKit::trackEvent("pauth_started");
    AskPlatform(allowInteractive);
}

void QuorAuthManager::ShowAuthUI(ResultCallback onResult) {
    if (!TryBegin(std::move(onResult))) return;
    LogAuthStep("[PlatformAuth/Android] Showing GPGS auth UI (triggering interactive auth)");
    AskPlatform(true);
}

Routine QuorAuthManager::Authenticate() {
    // With AutoLogin on, the attempt belongs to the launch, so a game may call this without
    // starting a second one.
    if (QuorAuthSettings::Instance().AutoLogin()) {
        LogAuthStep("[PlatformAuth] AutoLogin is enabled, skip manual login.");
        co_return;
    }
    co_await AuthenticateAsConfigured(MANUAL_WORDING);
    // Also reached when sign-in is disabled remotely or timed out, so the line tells of the last
    // completed attempt, which need not be this one.
    LogAuthStep(
        fmt::format("[PlatformAuth] Auth finished. Authenticated: {0}, PlayerId: {1}", IsAuthenticated(), PlayerId()));
}

Routine QuorAuthManager::AuthenticateAsConfigured(Wording wording) {
    // The game settings are read only after the SDK is initialised. This wait does not count
    // towards the time limit below.
    co_await Until(&QuorKit::isInitialized);
    // Text that does not parse gives this struct's own defaults: enabled, not interactive, 10
    // seconds. The default text in QuorKitGameConfig differs, as it allows the interactive screen.
    const auto config = QuorAuthRemoteConfig::FromJson(QuorKit::gameConfig().quorAuthConfig);
    if (config.Enabled == 0) {
        QuorAuthLogger::Log(
            fmt::format("{} {} disabled via remote config, sending event: pauth_disabled", wording.tag, PLATFORM_NAME));
        QuorKit::trackEvent("pauth_disabled");
        co_return;
    }

    const bool allowInteractive = config.InteractiveEnabled != 0;
    QuorAuthLogger::Log(Format(wording.starting, PLATFORM_NAME, fmt::format("{}", allowInteractive)));
    const auto isAnswered = std::make_shared<bool>(false);
    // The answer may already be there when this returns, for instance if another attempt is
    // running or the bridge fails at once. The loop below then waits for no frame at all.
    Authenticate(NoteAnswer(isAnswered, wording), allowInteractive);

    // Time is added after each frame. With a limit of 10 and 0.5 seconds a frame, the waiting ends
    // after 20 frames.
    for (float waited = 0; !*isAnswered && waited < config.TimeLimit(); waited += Time::Delta()) co_await NextFrame{};
    // The flag decides, not the time: an answer that comes in the very frame that reaches the
    // limit still counts.
    if (*isAnswered) co_return;
    // The attempt itself stays open. Until the platform answers, TryBegin refuses new ones with
    // IN_PROGRESS.
    QuorAuthLogger::LogWarning(Format(wording.timedOut, PLATFORM_NAME, config.TimeLimit()));
    QuorKit::trackEvent("pauth_timeout");
}

bool QuorAuthManager::TryBegin(ResultCallback onResult) {
    // The refused caller is answered directly and not through Complete, which would end the
    // running attempt and use up its callback.
    if (isInProgress) {
        LogAuthStep("[PlatformAuth] Authentication already in progress");
        if (onResult)
            onResult(
                {.ErrorMessage = "Authentication already in progress", .ErrorCode = PlatformAuthResult::IN_PROGRESS});
        return false;
    }
    pendingCallback = std::move(onResult);
    if (!QuorAuthSettings::Instance().EnableAndroid()) {
        LogAuthStep("[PlatformAuth] Android disabled in QuorAuthSettings");
        // Going through Complete also replaces the stored result, so the player counts as not
        // signed in. No event is tracked, because that is done in the bridge handlers.
        Complete({.ErrorMessage = "Android authentication disabled", .ErrorCode = PlatformAuthResult::CANCELLED});
        return false;
    }
    // Must be set before the platform is asked. A bridge that fails at once runs Complete inside
    // that call, and a flag set afterwards would stay true with no attempt running.
    isInProgress = true;
    return true;
}

void QuorAuthManager::AskPlatform(bool allowInteractive) {
    const auto onUiRequired = [] {
        LogAuthStep("[PlatformAuth/Android] UI required for authentication");
        QuorKit::trackEvent("pauth_ui_required");
    };
    // The third handler only logs and tracks. It does not end the attempt, which goes on until
    // success or failure is reported.
    GPGSBridge::Authenticate({&Bridge_OnSuccess, &Bridge_OnFailed, onUiRequired}, allowInteractive);
}

void QuorAuthManager::Bridge_OnSuccess(const std::string& playerId, const std::string& displayName, int authType) {
    // The plugin's number is taken as the enum's value, so 1 is Silent and 2 is Interactive.
    // Reordering PlatformAuthType would change what is reported.
    const auto type = static_cast<PlatformAuthType>(authType);
    LogAuthStep("[PlatformAuth/Android] Authenticated! PlayerId: " + playerId + ", DisplayName: " + displayName);
    QuorKit::trackEvent("pauth_success", type == PlatformAuthType::Silent ? 1 : 0, playerId, playerId);
    // The bridge delivers a single id, which therefore fills both id fields.
    Complete({.Success = true,
              .AuthType = type,
              .PlayerId = playerId,
              .GamePlayerId = playerId,
              .DisplayName = displayName});
}

void QuorAuthManager::Bridge_OnFailed(int code, const std::string& message) {
    LogAuthStep(fmt::format("[PlatformAuth/Android] Authentication failed. Code: {0}, Message: {1}", code, message));
    ReportAuthFailure(code, message);
    Complete({.ErrorMessage = message, .ErrorCode = code});
}

// The callback is taken first, so that it may start the next attempt.
void QuorAuthManager::Complete(const PlatformAuthResult& result) {
    // Cleared before the callback runs, or TryBegin would refuse an attempt started from within
    // it.
    isInProgress = false;
    // A failure overwrites an earlier success as well, so IsAuthenticated turns false after a
    // failed retry.
    player = result;
    if (const ResultCallback callback = std::exchange(*pendingCallback, {})) callback(result);
}

}  // namespace game
