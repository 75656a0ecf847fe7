#pragma once

#include <string_view>

#include "publisher/auth/bridges/sign_in_handlers.h"

namespace game {

// The way to the sign-in plugin, whose answers come on a thread of its own.
class GPGSBridge {
public:
    static constexpr std::string_view LogPrefix = "[GPGS_DIAG]";
    static constexpr std::string_view PluginClassName = "com.brimvale.gpgs.GPGSPlugin";
    static constexpr std::string_view CallbackInterfaceName = "com.brimvale.gpgs.GPGSPlugin$AuthCallback";

    // The plugin's answer comes in a later frame; a failure to reach it, before this returns.
    static void Authenticate(const SignInHandlers& handlers, bool allowInteractive);

    // False or empty when the plugin fails.
    static bool IsAuthenticated();
    static std::string GetPlayerId();
    static std::string GetDisplayName();

private:
    class AuthCallback;
};

}  // namespace game
