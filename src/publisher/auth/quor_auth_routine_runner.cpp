/*
 * Starts the automatic sign-in once the first scene has loaded, if the settings and the scene
 * allow it. StartAutoLogin creates an object that survives scene loads and runs the configured
 * attempt of QuorAuthManager as a routine on it. The object destroys itself when that routine
 * ends, while the result stays with the manager.
 */
#include "publisher/auth/quor_auth_routine_runner.h"

#include "engine/loop/application.h"
#include "publisher/auth/quor_auth_manager.h"
#include "publisher/auth/quor_auth_settings.h"

namespace game {

namespace {

std::string DescribeAutoLoginResult(const PlatformAuthResult& result) {
    if (!result.Success)
        return fmt::format("[QuorAuth] Auto-login failed: {0} (Code: {1})", result.ErrorMessage, result.ErrorCode);
    return "[QuorAuth] Auto-login successful! PlayerId: " + result.PlayerId + ", DisplayName: " + result.DisplayName;
}

constexpr QuorAuthManager::Wording AUTO_LOGIN_WORDING{
    .tag = "[QuorAuth]",
    .starting = "[QuorAuth] Starting {0} auto-login (allowInteractive: {1})...",
    .timedOut = "[QuorAuth] {0} auto-login timed out after {1}s, sending event: pauth_timeout",
    .describe = &DescribeAutoLoginResult,
};

const StartUpHook AUTO_LOGIN(StartUpHook::When::AfterFirstScene, &QuorAuthRoutineRunner::StartAutoLogin);

}  // namespace

void QuorAuthRoutineRunner::StartAutoLogin() {
    const QuorAuthSettings& settings = QuorAuthSettings::Instance();
    if (!settings.AutoLogin())
        return QuorAuthLogger::Log("[QuorAuth] AutoLogin disabled, skipping automatic authentication");
    // Starting the program in some other scene thus brings no automatic sign-in.
    if (Scenes::Active().BuildIndex() != 0)
        return QuorAuthLogger::Log("[QuorAuth] Not on first scene (index 0), skipping auto-login");
    // TryBegin would refuse the attempt as well, but only after a runner had been created and the
    // SDK waited for.
    if (!settings.EnableAndroid())
        return QuorAuthLogger::Log("[QuorAuth] Android platform disabled in config, skipping auto-login");

    QuorAuthLogger::Log("[QuorAuth] AutoLogin enabled, starting authentication...");
    auto& runner = SceneObject::Create("QuorAuthAutoLogin").AddComponent<QuorAuthRoutineRunner>();
    // The routine waits for the SDK and then for the answer, which can take longer than the first
    // scene lasts.
    Scenes::KeepAcrossLoads(runner.Owner());
    runner.StartRoutine(runner.AuthenticateRoutine());
}

Routine QuorAuthRoutineRunner::AuthenticateRoutine() {
    co_await QuorAuthManager::AuthenticateAsConfigured(AUTO_LOGIN_WORDING);
    // Reached after an answer, a timeout or a remote switch-off. An answer that comes later needs
    // no runner, since the manager's state is static.
    Destroy(Owner());
}

}  // namespace game
