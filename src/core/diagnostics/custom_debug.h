#pragma once

#include <string_view>

namespace game {

// The game's own log, for notes that only a development build would show. A release build writes nothing.
class CustomDebug {
public:
    static constexpr bool IsReleaseBuild() { return true; }

    static void Log(std::string_view /*message*/) {}
    static void LogWarning(std::string_view /*message*/) {}
    static void LogError(std::string_view /*message*/) {}
};

}  // namespace game
