#pragma once

#include "core/game.h"
#include "publisher/facade/placements.h"
#include "publisher/facade/reward_close_event.h"
#include "publisher/sdk/analytics_types.h"
#include "publisher/sdk/localization/text_value.h"

namespace game {

using UsualSourceType = SourceType;

struct ItemQuorKitAnalyticInfo {
    std::string type;
    std::string source;
};

// The game's way to the publisher's services: ads, analytics, the rating prompt, texts and consent.
// Main thread only.
class QuorKitController {
public:
    // The ad gate. Interstitials and the banner wait until the player has been asked for a rating.
    static bool IsAdsAvailable();
    static void SetIsAdsAvailable(bool isAvailable);
    // Opens the ad gate. True when the store's own review prompt was launched.
    static bool ShowRateUsPopup();
    static void ShowInterstitial(std::string_view place);
    static void ShowBanner();
    static void HideBanner();

    // Not gated. Windows go through AdsManager, which may spend a ticket instead.
    static void ShowRewarded(std::string_view place, std::function<void(bool isRewarded)> onCloseCallback);
    static bool IsRewardedAvailable(std::string_view place);
    static std::string_view AvailableStringForRewarded(std::string_view place);
    // After the caller's own callback, whatever the result.
    static inline RewardCloseEvent OnRewardClose;

    // Without `canResend`, a level number that was started last and not completed is not reported again.
    static void TrackLevelStarted(int levelNumber, bool canResend, std::string_view tag);
    static void TrackLevelCompleted(int levelNumber, std::string_view tag);
    static void TrackLevelFailed(int levelNumber, std::string_view tag);
    static std::string LastStartedLevel();
    static void SetLastStartedLevel(std::string_view levelNumber);
    static void TrackExtraLevelStarted();
    static void TrackLevelExtraCompleted();
    static void TrackLevelExtraFailed();
    static void TrackChunkStarted(std::string_view name, int sequenceNumber);
    static void TrackChunkCompleted(const CustomData& customData);
    static void TrackChunkFailed(const CustomData& customData);

    // Either takes a CustomData or an ItemQuorKitAnalyticInfo; leave the last argument out for none.
    static void TrackItem(std::string_view item, int ownedItems, UsualSourceType source,
                          const CustomData& customData = {});
    static void TrackItem(std::string_view item, int ownedItems, UsualSourceType source,
                          const ItemQuorKitAnalyticInfo& info);
    static void TrackItemLoss(std::string_view item, int ownedItems, UsualSourceType source,
                              const CustomData& customData = {});
    static void TrackItemLoss(std::string_view item, int ownedItems, UsualSourceType source,
                              const ItemQuorKitAnalyticInfo& info);
    static void UnlockItem(std::string_view item);

    // Soft currency is coins, given as percentages of the unit price; hard currency is skip tickets.
    static void SoftInCome(int amount, int total, std::string_view place, std::string_view extra = {});
    static void SoftOutCome(int amount, int total, std::string_view place);
    static void HardInCome(int amount, int total, std::string_view place);
    static void HardOutCome(int amount, int total, std::string_view place);

    static void TrackTutorialStep(std::string_view tutorialName, std::string_view stepName);
    static void TrackEvent(std::string_view eventName, int param1Int = 0, int param2Int = 0,
                           std::string_view param1Str = {}, std::string_view param2Str = {});
    static void TrackTag(std::string_view eventName, std::string_view tag, int param1Int = 0, int param2Int = 0,
                         std::string_view param1Str = {}, std::string_view param2Str = {});
    static void TrackClick(std::string_view screenName, std::string_view buttonName);
    static void TrackRewardedOffer(std::string_view place);
    static void TrackAppLoaded();

    // The text of a key in the player's language, or the key itself when there is none. The values fill {1} to {5};
    // {0} is left for the caller to format.
    static std::string GetLocalizedString(std::string_view key, TextValue val1 = {}, TextValue val2 = {},
                                          TextValue val3 = {}, TextValue val4 = {}, TextValue val5 = {});

    static void OpenSupport();
    static void RevokeGdprConsent();
    static bool IsNeedShowGdpr();

    static bool IsInitialized();
    // The application's version and the configuration's segment: "1.0.0.2".
    static std::string QuorKitVersion();
    static void RequestConfigMigration(std::string_view newConfigVersion);

    // Switches of the debug windows.
    static bool IsAdsEnabledInDebug();
    static void SetIsAdsEnabledInDebug(bool isEnabled);
    static bool IsFromQuorKit();
    static void SetIsFromQuorKit(bool isFromQuorKit);
};

}  // namespace game
