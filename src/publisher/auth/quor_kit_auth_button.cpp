/*
 * Shows either the login or the profile button, depending on whether the player is logged in, and
 * forwards clicks to QKManager. RefreshState picks the button at the start and again when the
 * login state or the remote configuration changes.
 */
#include "publisher/auth/quor_kit_auth_button.h"

#include "publisher/config/remote_config.h"
#include "publisher/sdk/qk_manager.h"
#include "publisher/sdk/quor_kit_debug.h"

namespace game {

REGISTER(QuorKitAuthButton);

void QuorKitAuthButton::OnEnable() {
    if (!loginButton || !profileButton) {
        Log::Error("{}: the login button or the profile button is not assigned", Owner().Path());
        return Owner().SetActive(false);
    }
    // Added at each enabling and removed in OnDisable, so switching the object off and on does not
    // make one click count twice.
    loginButton->OnClick.Add(this, [] { QKManager::Instance().QuorAuthLogin(); });
    profileButton->OnClick.Add(this, [] { QKManager::Instance().QuorAuthProfile(); });
}

void QuorKitAuthButton::OnStart() {
    // OnDisable leaves these two subscriptions alone, as RefreshState itself may switch the object
    // off and has to be able to bring it back.
    QuorKitConfig::onLogInStateChanged.Add(this, &QuorKitAuthButton::RefreshState);
    QuorKitConfig::remoteConfigUpdated.Add(this, &QuorKitAuthButton::RefreshState);
    RefreshState();
}

void QuorKitAuthButton::OnDisable() {
    if (loginButton) loginButton->OnClick.Remove(this);
    if (profileButton) profileButton->OnClick.Remove(this);
}

void QuorKitAuthButton::RefreshState() {
    const QKManager& sdk = QKManager::Instance();
    if (!sdk.IsInitialized()) {
        QuorKitDebug::LogError("[QuorAuth] QuorKit is not initialized! Please initialize QuorKit first.");
        return Owner().SetActive(false);
    }
    const bool isLoggedIn = sdk.IsQuorAuthLoggedIn();
    loginButton->Owner().SetActive(!isLoggedIn);
    profileButton->Owner().SetActive(isLoggedIn);
    // Only exactly 1 shows the object; other values hide both buttons with it.
    Owner().SetActive(sdk.GetRemoteConfig().runtime.quor_auth == 1);
}

}  // namespace game
