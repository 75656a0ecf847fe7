#pragma once

#include "core/game.h"

namespace game {

// The game setting quorAuthConfig.
struct QuorAuthRemoteConfig {
    static constexpr float DEFAULT_TIMEOUT = 10.f;

    int Enabled = 1;
    int InteractiveEnabled = 0;  // whether the platform may show its own screen
    float Timeout = DEFAULT_TIMEOUT;

    // A text that does not parse gives the defaults.
    static QuorAuthRemoteConfig FromJson(std::string_view text) {
        return engine::FromJson<QuorAuthRemoteConfig>(text).value_or(QuorAuthRemoteConfig());
    }
    // In seconds of scaled time.
    float TimeLimit() const { return Timeout > 0 ? Timeout : DEFAULT_TIMEOUT; }

    RECORD(Keyed("enabled", Enabled), Keyed("interactive_enabled", InteractiveEnabled), Keyed("timeout", Timeout));
};

}  // namespace game
