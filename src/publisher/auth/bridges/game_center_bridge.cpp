/*
 * Refuses both kinds of sign-in request with the same failure, NOT_IOS (-999), before the call
 * returns. No handlers are kept, so the three callbacks have no caller to pass an answer to and
 * just write to the log.
 */
#include "publisher/auth/bridges/game_center_bridge.h"

#include "core/game.h"
#include "publisher/auth/platform_auth_result.h"

namespace game {

namespace {

void FailOutsideIos(const SignInHandlers& handlers) {
    // Calling an empty std::function would throw, so a caller without onFailed learns of the
    // refusal from the log alone.
    if (handlers.onFailed) handlers.onFailed(PlatformAuthResult::NOT_IOS, "Not running on iOS device");
}

}  // namespace

// The second parameter stays unnamed because the answer is the same whether or not the player may
// be asked.
void GameCenterBridge::Authenticate(const SignInHandlers& handlers, bool) {
    Log::Info("[GameCenterBridge] Authenticate called in non-iOS environment");
    FailOutsideIos(handlers);
}

void GameCenterBridge::ShowAuthUI(const SignInHandlers& handlers) {
    Log::Info("[GameCenterBridge] ShowAuthUI called in non-iOS environment");
    FailOutsideIos(handlers);
}

void GameCenterBridge::OnAuthSuccessCallback(const std::string& teamPlayerId, const std::string& gamePlayerId,
                                             const std::string& displayName, int authType) {
    // The last three values are joined first and go in as one argument, which is why the outer
    // text has two placeholders.
    Log::Info("[GameCenterBridge] OnAuthSuccessCallback - teamPlayerId: {}, {}", teamPlayerId,
              fmt::format("gamePlayerId: {0}, displayName: {1}, authType: {2}", gamePlayerId, displayName, authType));
}

void GameCenterBridge::OnAuthFailedCallback(int errorCode, const std::string& errorMessage) {
    Log::Info("[GameCenterBridge] OnAuthFailedCallback - errorCode: {0}, message: {1}", errorCode, errorMessage);
}

void GameCenterBridge::OnAuthUIRequiredCallback() {
    Log::Info("[GameCenterBridge] OnAuthUIRequiredCallback");
}

}  // namespace game
