#pragma once

#include <array>

#include "core/game.h"
#include "publisher/sdk/analytics_types.h"
#include "publisher/sdk/localization/quor_kit_language.h"

namespace game {

class NativeCallback;
enum class QKRiiAction;

struct AnalyticsEvent {
    std::string_view name;
    std::array<int64_t, 4> params{};
    std::string_view extra1;
    std::string_view extra2;
    std::string_view tag;
    std::string_view context;
};

// What the events of a level and of an extra level have in common.
struct LevelDetails {
    int64_t score = 0;
    int number = 0;
    std::string_view extra1;
    std::string_view extra2;
    std::string_view tag;
    std::string_view context;
};

struct ItemChange {
    std::string_view name;
    int ownedItems = 0;
    std::optional<SourceType> source;
    CustomData customData;
    std::string_view context;
};

struct CurrencyChange {
    int64_t amount = 0;
    int64_t total = 0;
    std::string_view place;
    std::string_view extra;
    std::string_view context;
};

// The best in-play ad that the native part has loaded.
struct InPlayRevenueData {
    std::optional<double> Revenue;
    bool Force = false;  // it must win against any cross-promotion
    std::string AdInfo;  // a JSON object, or empty
};

// The SDK's one entry to the native part. Any thread may call: the work is done on the main thread, and another thread
// that needs a result waits for the next frame. A failure is reported, and the result is then false, 0 or empty.
class QKBridgeManager {
public:
    static void SetCallbacks(NativeCallback& callback);
    static void InitIfNeeded(std::string_view configJson, std::string_view environmentParams);
    static bool IsInitialized();
    static int GetInitStateNumber();
    static float GetInitStateProgress();
    static void RequestConfigMigration(std::string_view sourceVersion);

    static void ShowBanner();
    static void HideBanner();
    static bool IsInterstitialAvailable(std::string_view place, int countdown);
    static bool IsRewardedAvailable(std::string_view place);
    static bool IsRewardedPlacementAvailable(std::string_view place);
    // These three tell whether the request was accepted; only then does an event follow.
    static bool ShowInterstitial(std::string_view place, int countdown);
    static bool ShowRewarded(std::string_view place);
    static bool ShowRewardInsteadInterstitial(std::string_view place, int countdown, bool fromInter);
    static void HandleRewardInsteadInterstitialAction(QKRiiAction action);
    static bool IsAdsDisabled();

    static bool IsInPlayAvailable();
    // In display points from the lower left of the screen.
    static bool ShowInPlay(int x, int y, int width, int height);
    static void HideInPlay();
    static InPlayRevenueData GetBestLoadedInPlayAd();
    static float GetScreenScale();

    static void TrackEvent(const AnalyticsEvent& event);
    // Reports a failure of the SDK. Should that fail too, it is only logged.
    static void TrackException(std::string_view message, std::string_view extra = {});
    static void TrackLevelStarted(int level, const LevelDetails& details);
    static void TrackLevelCompleted(int level, const LevelDetails& details);
    static void TrackLevelFailed(int level, const LevelDetails& details);
    static void TrackLevelExtraStarted(const LevelDetails& details);
    static void TrackLevelExtraCompleted(const LevelDetails& details);
    static void TrackLevelExtraFailed(const LevelDetails& details);
    static void TrackChunkStarted(std::string_view name, int number, const CustomData& customData);
    static void TrackChunkCompleted(const CustomData& customData);
    static void TrackChunkFailed(const CustomData& customData);
    static void TrackTutorialStep(std::string_view name, std::string_view step);
    static void TrackItem(const ItemChange& item);
    static void TrackItemLoss(const ItemChange& item);
    static void TrackSoftIncome(const CurrencyChange& change);
    static void TrackSoftOutcome(const CurrencyChange& change);
    static void TrackHardIncome(const CurrencyChange& change);
    static void TrackHardOutcome(const CurrencyChange& change);
    static void TrackClick(std::string_view screen, std::string_view element, int64_t param1,
                           std::optional<std::string_view> context);
    static void TrackRewardedOffer(std::string_view place, std::string_view extra, QKEventLimit eventLimit);
    static void TrackInterstitialOffer(std::string_view place);
    static void TrackApplicationLoaded();
    static void SetExternalData(std::string_view name, std::string_view data);

    static bool ShowCustomRateAppPopup(int rate);
    static bool GetRateAppShown();
    static bool IsGdprApplicable();
    static void RevokeGdprConsent();
    static std::string OpenSupportPage(std::string_view extra);
    static void ShowQuorCatalogue(std::string_view placement, std::string_view parameters);
    static void TrackQuorCatalogueOffer(std::string_view place);
    static void QuorLogin();
    static void QuorProfile();
    static bool IsUserLoggedIn();
    // The callback runs on the main thread.
    static void RequestLiveServer(std::string requestName, std::string requestData,
                                  std::function<void(const std::string&)> callback);

    static std::string GetRuntimeInfo();  // JSON
    static std::string GetAppVersionFullName();
    static QuorKitLanguage GetCurrentLanguage();
    static std::vector<std::string> PrioritizedLanguages();

    // This platform does not let one application look for another.
    static bool IsAppInstalled(std::string_view /*appScheme*/) { return false; }
    static bool IsAppStoreAvailable() { return true; }
};

}  // namespace game
