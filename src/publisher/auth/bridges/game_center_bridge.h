#pragma once

#include "publisher/auth/bridges/sign_in_handlers.h"

namespace game {

// The sign-in of an iOS build. Anywhere else it only reports that it cannot run.
class GameCenterBridge {
public:
    static void Authenticate(const SignInHandlers& handlers, bool allowInteractive);
    static void ShowAuthUI(const SignInHandlers& handlers);

    static bool IsAuthenticated() { return false; }
    static std::string GetTeamPlayerId() { return {}; }
    static std::string GetGamePlayerId() { return {}; }
    static std::string GetDisplayName() { return {}; }

    // For the native side. Here no sign-in is ever waiting for them, so they only log.
    static void OnAuthSuccessCallback(const std::string& teamPlayerId, const std::string& gamePlayerId,
                                      const std::string& displayName, int authType);
    static void OnAuthFailedCallback(int errorCode, const std::string& errorMessage);
    static void OnAuthUIRequiredCallback();
};

}  // namespace game
