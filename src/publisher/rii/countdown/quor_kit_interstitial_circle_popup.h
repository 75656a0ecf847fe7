#pragma once

#include "engine/ui/ui.h"
#include "publisher/rii/countdown/ad_countdown.h"

namespace game {

// Warns of an interstitial with a ring that empties, and then asks for the ad.
class QuorKitInterstitialCirclePopup : public Component {
public:
    // Made, hidden, at the first call. None when the SDK's assets have no template for it.
    static QuorKitInterstitialCirclePopup* GetInstance();
    // A `countdown` of 0 or less takes the configuration's seconds. A request during a countdown is dropped.
    static void ShowPopup(std::string_view placement, Action onClose, int countdown);

    // Without `force` the interstitial follows; with it, the close callback runs in its place.
    void HidePopUp(std::string_view eventName, bool force, std::string_view rewardedPlacement = {});
    bool IsShowing() const { return Owner().IsActiveSelf(); }

private:
    void OnUpdate() override;
    void OnPause(bool isPaused) override { timer.SetPaused(isPaused); }
    void Start(int countdown);
    void ShowRemainingTime();

    static inline Handle<QuorKitInterstitialCirclePopup> instance;

    Handle<Label> timerText;
    Handle<UiImage> progressBar;

    AdCountdown timer;
    std::string placementName;
    Action closeCallback;

    AUTHORED(QuorKitInterstitialCirclePopup, Component, timerText, progressBar);
};

}  // namespace game
