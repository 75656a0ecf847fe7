#pragma once

#include "publisher/rii/rii_states.h"
#include "publisher/sdk/analytics_types.h"
#include "publisher/sdk/quor_kit_config.h"
#include "publisher/sdk/runtime_info.h"

namespace game {

struct QuorKitGameConfig;
struct RemoteConfig;

enum class EInitState { None, Platform, RemoteConfig, Consent, IDFA, Gdpr, Done };

// Switches for trying a game without its ads: each kind then succeeds at once, with nothing shown.
struct DebugService {
    bool RewardedDisabled = false;
    bool InterstitialDisabled = false;
    bool BannerDisabled = false;
    int64_t startInitTimeStamp = 0;  // Unix seconds
};

// The SDK's core. It starts the native part, follows its steps, and decides which kind of ad a request becomes.
// Main thread only.
class QKManager {
public:
    static constexpr std::string_view Tag = "[QKManager]";
    static constexpr int Version = 2026112700;

    static QKManager& Instance();

    // Works once a launch.
    void Initialize(QuorKitConfig startConfig);
    // `number` is the state plus one. Any other changes only the progress.
    void UpdateInitState(int number, float progress);
    EInitState GetInitState() const { return _initState; }
    bool IsInitialized() const { return _initState == EInitState::Done; }
    float InitializedProgress() const { return initializedProgress; }

    const QuorKitConfig& Config() const { return config; }
    const RemoteConfig& GetRemoteConfig() const;
    const QuorKitGameConfig& GameConfig() const;
    // Empty when the native part fails.
    RuntimeInfo GetRuntimeInfo() const;
    std::string BuildVersion() const;
    QuorKitLanguage GetCurrentLanguage() const;
    void SetLanguage(QuorKitLanguage language);

    void ShowBanner();
    void HideBanner();
    bool IsRewardedAvailable(std::string_view place);
    // False only for a place that the configuration has switched off.
    bool IsRewardedPlacementAvailable(std::string_view place) const;
    bool IsInterstitialAvailable(std::string_view place, int countdown);
    void ShowRewarded(std::string_view place, std::function<void(bool)> onClose);
    bool ShowInterstitial(std::string_view place, Action onClose);
    // Behind a countdown, if the configuration wants one. With a `countdown` of 0 it also gives the seconds.
    bool ShowInterstitialWithTimerPopUp(std::string_view place, int countdown, Action onShow, Action onClose);
    // Offers a reward for watching an ad; `fromInter` tells that the offer stands in for an interstitial.
    bool ShowInterstitialOrRewarded(std::string_view place, int countdown, RiiStateHandler onStateChanged,
                                    Action onClose, bool fromInter);
    // Whether a reward is offered in place of this interstitial.
    bool IsRiiForcedForPlacement(std::string_view place) const;

    bool IsQuorAuthLoggedIn() const;
    void QuorAuthLogin();
    void QuorAuthProfile();

    // These three are dropped until the SDK is initialised. The last also is when it is asked too often.
    void TrackRewardedOffer(std::string_view place, std::string_view extra, QKEventLimit eventLimit);
    void TrackInterstitialOffer(std::string_view place);
    void GetServerTimestamp(std::function<void(bool isSuccess, int64_t timestamp)> callback);

    DebugService debugService;

private:
    bool RequireInitialized() const;
    void ReportVersions() const;
    void FinishInitialization();

    QuorKitConfig config;
    EInitState _initState = EInitState::None;
    int InitCount = 0;
    float initializedProgress = 0.f;
    std::optional<double> _lastGetServerTimestampMs;
};

}  // namespace game
