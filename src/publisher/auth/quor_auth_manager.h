#pragma once

#include "core/game.h"
#include "publisher/auth/platform_auth_result.h"

namespace game {

// Signs the player in to the platform's game service, one attempt at a time, and knows who they are.
// Main thread only.
class QuorAuthManager {
public:
    using ResultCallback = std::function<void(const PlatformAuthResult&)>;

    // How an attempt that follows the remote configuration tells of itself in the log.
    struct Wording {
        std::string_view tag;
        std::string_view starting;  // {0} is the platform, {1} whether it may ask the player
        std::string_view timedOut;  // {1} is the seconds
        std::string (*describe)(const PlatformAuthResult&);
    };

    static constexpr std::string_view LogPrefix = "[GPGS_DIAG]";

    // The callback, which may be empty, runs once, or never if the platform does not answer.
    static void Authenticate(ResultCallback onResult, bool allowInteractive);
    static void ShowAuthUI(ResultCallback onResult);
    // For a game without automatic sign-in: the same attempt, at a time of its choosing.
    static Routine Authenticate();
    // Waits for the SDK, then signs in as the remote configuration says. At its time limit the waiting ends, but not
    // the attempt.
    static Routine AuthenticateAsConfigured(Wording wording);

    static bool IsAuthenticated() { return player->Success; }
    static const std::string& PlayerId() { return player->PlayerId; }
    static const std::string& GamePlayerId() { return player->GamePlayerId; }
    static const std::string& DisplayName() { return player->DisplayName; }
    static PlatformAuthType LastAuthType() { return player->AuthType; }
    static AuthPlatform Platform() { return AuthPlatform::Android; }

private:
    static bool TryBegin(ResultCallback onResult);
    static void AskPlatform(bool allowInteractive);
    static void Bridge_OnSuccess(const std::string& playerId, const std::string& displayName, int authType);
    static void Bridge_OnFailed(int code, const std::string& message);
    static void Complete(const PlatformAuthResult& result);

    static inline Global<PlatformAuthResult> player;  // the last attempt's result
    static inline Global<bool> isInProgress{false};
    static inline Global<ResultCallback> pendingCallback;
};

}  // namespace game
