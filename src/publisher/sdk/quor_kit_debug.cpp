/*
 * Adds the SDK's prefix to messages and filters them by one shared switch.
 */
#include "publisher/sdk/quor_kit_debug.h"

namespace game {

void QuorKitDebug::Log(std::string_view message) {
    if (areLogsEnabled) Log::Info("[QuorKit Vireo]: {}", message);
}

void QuorKitDebug::LogWarning(std::string_view message) {
    if (areLogsEnabled) Log::Warning("[QuorKit Vireo]: {}", message);
}

void QuorKitDebug::LogError(std::string_view message) {
    // Does not look at the switch, so errors are logged even with logs off.
    Log::Warning("[QuorKit Vireo][Error]: {}", message);
}

std::string QuorKitDebug::Describe(const std::exception& error) {
    return std::string(error.what()) + ", stacktrace: ";
}

}  // namespace game
