#pragma once

#include "core/game.h"
#include "publisher/sdk/localization/quor_kit_language.h"

namespace game {

struct QKRewardData;

// What a game starts the SDK with, and the events by which it hears from it.
struct QuorKitConfig {
    // The language that the player chose in place of the device's; Unknown for none.
    static QuorKitLanguage StoredOverrideLanguage();
    static void StoreOverrideLanguage(QuorKitLanguage language);

    // Not for the first configuration of a launch.
    static inline Event<> remoteConfigUpdated;
    static inline Event<bool> onLogInStateChanged;
    // A currency or a custom reward was earned through an offer.
    static inline Event<const QKRewardData&> onAdRewardReceived;
    // The name and the data of a native event on which the SDK does not act.
    static inline Event<const std::string&, const std::string&> onNativeNotice;

    std::string appKey;
    bool attributionConfigUpdate = false;
    QuorKitLanguage overrideSystemLanguage = QuorKitLanguage::Unknown;  // Unknown takes the stored one
    int overrideAnalyticSegment = -1;
    bool disableAutoBanner = false;
    bool disableAutoBannerTimeouts = false;
    bool disableInterstitial = false;
    bool customNotificationRequest = false;
    int canvasSortingOrder = 10000;
    std::string playerId;
};

// The same as the native part takes it.
struct QuorKitConfigDTO {
    static QuorKitConfigDTO From(const QuorKitConfig& config);

    std::string appKey;
    bool attributionConfigUpdate = false;
    std::string overrideSystemLanguage;
    int overrideAnalyticSegment = -1;
    bool disableAutoBanner = false;
    bool disableAutoBannerTimeouts = false;
    bool disableInterstitial = false;
    bool customNotificationRequest = false;
    bool disableBanner = false;
    bool facebookAutoLoggingEnabled = false;
    std::string playerId;

    RECORD(appKey, attributionConfigUpdate, overrideSystemLanguage, overrideAnalyticSegment, disableAutoBanner,
           disableAutoBannerTimeouts, disableInterstitial, customNotificationRequest, disableBanner,
           facebookAutoLoggingEnabled, playerId);
};

}  // namespace game
