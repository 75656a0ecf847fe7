/*
 * Plays out a sign-in whose result is fixed by the configured outcome. authenticate has Answer
 * speak to the callback on another thread, and a success sets the flag that decides what the
 * player getters return. With the outcome NoPlugin, the calls defined here throw before they do
 * anything else.
 */
#include "platform/services/desktop_sign_in.h"

#include "platform/journal.h"
#include "platform/native_events.h"
#include "publisher/auth/platform_auth_result.h"

namespace game {

namespace {

constexpr char LOCAL_PLAYER_NAME[] = "Player";
constexpr int NETWORK_ERROR = 7;

}  // namespace

void DesktopSignIn::RequirePlugin() const {
    if (outcome == SignInOutcome::NoPlugin) throw std::runtime_error("the sign-in plugin is missing");
}

void DesktopSignIn::forName(std::string_view) {
    RequirePlugin();
}

void DesktopSignIn::authenticate(bool allowInteractive, std::shared_ptr<Callback> callback) {
    RequirePlugin();
    Journal::Instance().Record("authenticate", std::array{NativeValue(allowInteractive)});
    // With NoAnswer the attempt is recorded but the callback is never called. In the other cases
    // it has already been called when this returns.
    if (outcome != SignInOutcome::NoAnswer) RaiseOnAnotherThread([&] { Answer(allowInteractive, *callback); });
}

void DesktopSignIn::Answer(bool allowInteractive, Callback& callback) {
    if (outcome == SignInOutcome::Error) return callback.onFailed(NETWORK_ERROR, "The service cannot be reached");
    const bool needsPlayer = outcome != SignInOutcome::Silent;
    // An outcome that needs the player fails here when interaction is not allowed, so even
    // Cancelled is then reported as SILENT_ONLY, and onUIRequired is not called.
    if (needsPlayer && !allowInteractive)
        return callback.onFailed(PlatformAuthResult::SILENT_ONLY, "The player must be asked");
    if (needsPlayer) callback.onUIRequired();
    if (outcome == SignInOutcome::Cancelled)
        return callback.onFailed(PlatformAuthResult::CANCELLED, "The player declined");

    // Set before the callback, which may ask for the player's id straight away.
    isSignedIn = true;
    const PlatformAuthType type = needsPlayer ? PlatformAuthType::Interactive : PlatformAuthType::Silent;
    callback.onSuccess(install.playerId, LOCAL_PLAYER_NAME, static_cast<int>(type));
}

bool DesktopSignIn::isAuthenticated() {
    RequirePlugin();
    return isSignedIn;
}

std::string DesktopSignIn::getPlayerId() {
    return isAuthenticated() ? install.playerId : "";
}

std::string DesktopSignIn::getDisplayName() {
    return isAuthenticated() ? LOCAL_PLAYER_NAME : "";
}

std::string DesktopSignIn::getDebugInfo() {
    RequirePlugin();
    return fmt::format("stand-in with the outcome {}", EnumName(outcome));
}

}  // namespace game
