#pragma once

#include <string>

namespace game {

enum class PlatformAuthType { None, Silent, Interactive };

enum class AuthPlatform { None, iOS, Android };

struct PlatformAuthResult {
    // Error codes. Any other is the platform's own.
    static constexpr int SILENT_ONLY = -1;  // the player would have to be asked, and that was not allowed
    static constexpr int CANCELLED = -2;    // also when sign-in is switched off in the settings
    static constexpr int IN_PROGRESS = -50;
    static constexpr int PLUGIN_FAILED = -100;
    static constexpr int NO_ACTIVITY = -110;
    static constexpr int NOT_IOS = -999;

    bool Success = false;
    PlatformAuthType AuthType = PlatformAuthType::None;
    std::string PlayerId;
    std::string GamePlayerId;
    std::string DisplayName;
    std::string ErrorMessage;
    int ErrorCode = 0;
};

}  // namespace game
