#include "publisher/auth/quor_auth_routine_runner.h"

#include "engine/loop/application.h"
#include "publisher/auth/quor_auth_manager.h"
#include "publisher/auth/quor_auth_settings.h"

namespace game {

namespace {
const StartUpHook AUTO_LOGIN(StartUpHook::When::AfterFirstScene, &QuorAuthRoutineRunner::StartAutoLogin);
}

void QuorAuthRoutineRunner::StartAutoLogin() {
    const QuorAuthSettings& settings = QuorAuthSettings::Instance();
    if (!settings.AutoLogin()) return QuorAuthLogger::Log("[QuorAuth] AutoLogin disabled, skipping automatic authentication");
    if (Scenes::Active().BuildIndex() != 0) return QuorAuthLogger::Log("[QuorAuth] Not on first scene (index 0), skipping auto-login");
    if (!settings.EnableAndroid()) return QuorAuthLogger::Log("[QuorAuth] Android platform disabled in config, skipping auto-login");

    QuorAuthLogger::Log("[QuorAuth] AutoLogin enabled, starting authentication...");
    auto& runner = SceneObject::Create("QuorAuthAutoLogin").AddComponent<QuorAuthRoutineRunner>();
    Scenes::KeepAcrossLoads(runner.Owner());
    runner.StartRoutine(runner.AuthenticateRoutine());
}

Routine QuorAuthRoutineRunner::AuthenticateRoutine() {
    co_await QuorAuthManager::AuthenticateAsConfigured("[QuorAuth]");
    Destroy(Owner());
}

}  // namespace game
