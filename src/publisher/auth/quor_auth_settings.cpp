/*
 * Finds the sign-in settings on first use and filters the sign-in log by their level.
 */
#include "publisher/auth/quor_auth_settings.h"

namespace game {

REGISTER(QuorAuthSettings);

const QuorAuthSettings& QuorAuthSettings::Instance() {
    if (!instance) instance = Resources::Load<QuorAuthSettings>("QuorKit/QuorAuthConfig");
    if (!instance) {
        // Goes straight to Log, since QuorAuthLogger would call Instance again while there is
        // still no instance.
        Log::Warning("[QuorAuth] QuorAuthSettings not found in Resources. Using defaults.");
        instance = static_cast<QuorAuthSettings&>(Resources::Keep(std::make_unique<QuorAuthSettings>()));
    }
    return *instance;
}

void QuorAuthLogger::Write(QuorAuthLogLevel level, std::string_view message) {
    // At level Warning, All is dropped while Warning and Error pass. None ranks above Error, so it
    // silences everything.
    if (level < QuorAuthSettings::Instance().LogLevel()) return;
    Log::Write(level == QuorAuthLogLevel::All ? LogLevel::Info : LogLevel::Warning, message);
}

}  // namespace game
