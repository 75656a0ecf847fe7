#pragma once

#include "core/game.h"

namespace game {

// The SDK's log. Notes and warnings are dropped unless the remote configuration has asked for them.
// Its errors are trouble from outside rather than defects, so they reach the engine's log as warnings.
class QuorKitDebug {
public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void SetLogsEnabled(bool isEnabled) { areLogsEnabled = isEnabled; }

    // A failure in the form that the publisher's reports have. An exception carries no stack, so that stays empty.
    static std::string Describe(const std::exception& error);

private:
    static inline Global<bool> areLogsEnabled{false};
};

}  // namespace game
