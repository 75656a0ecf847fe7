#pragma once

#include "core/game.h"
#include "publisher/rii/rii_states.h"

namespace game::QuorKitInternal {

// The SDK's side of the ads that the native part shows. It spares the native part frequent questions, and keeps the
// callback of the ad on screen until that closes; a new ad replaces a kept callback without calling it.
// Every callback may be empty. Main thread only.
class AdsManager {
public:
    using RewardCallback = std::function<void(bool isRewarded)>;

    static AdsManager& Instance();

    void ShowBanner();
    void HideBanner();

    // Within half a second of the last question each repeats its answer, whatever the place.
    bool IsInterstitialAvailable(std::string_view place, int countdown);
    bool IsRewardedAvailable(std::string_view place);
    bool IsRewardedPlacementAvailable(std::string_view place) const { return !IsPlaceStatusOff(place); }
    bool IsPlaceStatusOff(std::string_view place) const;

    // These three give false, and do not call `onClose`, when nothing is shown.
    bool ShowInterstitial(std::string_view place, Action onClose, const Action& onShow = {});
    bool ShowInterstitialWithTimerPopUp(std::string_view place, int countdown, const Action& onShow, Action onClose);
    // Offers a reward for watching an ad; `fromInter` tells that the offer stands in for an interstitial.
    bool ShowInterstitialOrRewarded(std::string_view place, int countdown, RiiStateHandler onStateChanged,
                                    Action onClose, bool fromInter);
    // Calls back with false at once when nothing is shown.
    void ShowRewarded(std::string_view place, RewardCallback onClose);

    // From the native part.
    void OnInterstitialClosed();
    void OnRewardedClosed(bool rewarded);
    void OnRewardInsteadInterstitialUiStart(QKRiiUiState type, int duration, std::string_view rewardData,
                                            bool fromInter);
    void OnRewardInsteadInterstitialReceived(std::string_view rewardData);

    // From the offer's screens.
    void OnRiiPopupStateChanged(QKRiiPopupState state);
    void InvokeRiiCloseCallback();

private:
    // The native part's last answer on whether an ad is ready.
    struct Availability {
        bool hasAd = false;
        std::optional<double> lastCheckTimestampMs;

        // True, and the time is noted, when the answer is old enough to ask again.
        bool TakeTurnToAsk();
    };

    static void ShowRiiSkipNotification();
    static void HandleError(std::string_view message, std::string_view extra);

    Action _interstitialCloseCallback;
    RewardCallback _rewardedCallback;
    RiiStateHandler _riiStateChangedCallback;
    Action _riiCloseCallback;
    Availability interstitial;
    Availability rewardedAd;
};

}  // namespace game::QuorKitInternal
