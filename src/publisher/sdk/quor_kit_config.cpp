/*
 * Keeps the player's language choice in the store and copies a configuration into the form for the
 * native part.
 */
#include "publisher/sdk/quor_kit_config.h"

#include "engine/storage/store.h"

namespace game {

namespace {
// Changing this key would lose the choices already stored.
constexpr std::string_view OVERRIDE_LANGUAGE_KEY = "QUORKIT_VIREO_OVERRIDE_SYSTEM_LANGUAGES";
}

QuorKitLanguage QuorKitConfig::StoredOverrideLanguage() {
    return LanguageOfCode(Store::GetString(OVERRIDE_LANGUAGE_KEY));
}

void QuorKitConfig::StoreOverrideLanguage(QuorKitLanguage language) {
    Store::SetString(OVERRIDE_LANGUAGE_KEY, LanguageCode(language));
}

QuorKitConfigDTO QuorKitConfigDTO::From(const QuorKitConfig& config) {
    // The sorting order stays behind, and the two fields that QuorKitConfig lacks, `disableBanner`
    // and `facebookAutoLoggingEnabled`, stay false. The language is copied as it is; Unknown is
    // not replaced by the stored one here.
    return {.appKey = config.appKey,
            .attributionConfigUpdate = config.attributionConfigUpdate,
            .overrideSystemLanguage = std::string(LanguageCode(config.overrideSystemLanguage)),
            .overrideAnalyticSegment = config.overrideAnalyticSegment,
            .disableAutoBanner = config.disableAutoBanner,
            .disableAutoBannerTimeouts = config.disableAutoBannerTimeouts,
            .disableInterstitial = config.disableInterstitial,
            .customNotificationRequest = config.customNotificationRequest,
            .playerId = config.playerId};
}

}  // namespace game
