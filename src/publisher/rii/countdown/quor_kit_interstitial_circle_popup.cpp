/*
 * Counts down in front of an interstitial and then asks the ads manager for it. One shared object
 * serves the requests: ShowPopup stores placement and callback and starts the timer, OnUpdate
 * redraws it, and HidePopUp ends it. Being active is what marks a countdown as running, so the
 * object has to be inactive between requests.
 */
#include "publisher/rii/countdown/quor_kit_interstitial_circle_popup.h"

#include "publisher/config/remote_config_manager.h"
#include "publisher/sdk/ads/internal_ads_manager.h"
#include "publisher/sdk/bridge/qk_bridge_manager.h"
#include "publisher/sdk/qk_utils.h"
#include "publisher/sdk/quor_kit_assets.h"

namespace game {

REGISTER(QuorKitInterstitialCirclePopup);

QuorKitInterstitialCirclePopup* QuorKitInterstitialCirclePopup::GetInstance() {
    if (instance) return instance;
    // A popup that already stands in the scene is preferred to a copy of the template.
    instance = QKUtils::FindComponentOnRootObjects<QuorKitInterstitialCirclePopup>();
    const SceneObject* original = QuorKitAssets::Template(&QuorKitAssets::interstitialCirclePopup);
    if (!instance && original) instance = Instantiate(*original).GetComponent<QuorKitInterstitialCirclePopup>();
    if (!instance) return nullptr;

    QKUtils::KeepAsOverlay(instance->Owner(), "[QuorKitInterstitialCirclePopup]");
    // Without this, IsShowing would be true and the first request would be dropped as a repeat.
    instance->Owner().SetActive(false);
    return instance;
}

void QuorKitInterstitialCirclePopup::ShowPopup(std::string_view placement, Action onClose, int countdown) {
    const Handle popup(GetInstance());
    if (popup->IsShowing()) {
        // Reports the refused placement first and the one that is counting down second.
        return QKBridgeManager::TrackEvent(
            {.name = "qk_interstitial_popup_skip", .extra1 = placement, .extra2 = popup->placementName});
    }
    // Set before Start, whose event reports the placement.
    popup->placementName = placement;
    popup->closeCallback = std::move(onClose);
    popup->Start(countdown);
}

void QuorKitInterstitialCirclePopup::Start(int countdown) {
    const int configured = RemoteConfigManager::Instance().Config().ads_settings.qk_interstitial_popup_delay;
    // With a countdown of 0 and 5 configured, the timer runs 5 seconds, while the event below
    // still reports the 0 asked for.
    timer.Start(static_cast<float>(countdown > 0 ? countdown : configured));
    QKBridgeManager::TrackEvent(
        {.name = "qk_interstitial_popup_show", .params = {0, countdown}, .extra1 = placementName});
    Owner().SetActive(true);
    // Drawn at once, so the values of the last countdown do not show until the next counted frame.
    ShowRemainingTime();
}

void QuorKitInterstitialCirclePopup::HidePopUp(std::string_view eventName, bool force,
                                               std::string_view rewardedPlacement) {
    // Hidden before the callback runs, so that the callback can ask for a new countdown.
    Owner().SetActive(false);
    const std::string extra = rewardedPlacement.empty() ? "" : fmt::format("rewarded_placement: {}", rewardedPlacement);
    QKBridgeManager::TrackEvent({.name = eventName, .extra1 = placementName, .extra2 = extra});

    // The caller was told that an ad would close, so it hears back even when the ad has gone meanwhile.
    const Action onClose = std::exchange(closeCallback, {});
    const bool isAdShown = !force && QuorKitInternal::AdsManager::Instance().ShowInterstitial(placementName, onClose);
    if (!isAdShown && onClose) onClose();
}

void QuorKitInterstitialCirclePopup::OnUpdate() {
    // A paused frame and the first one after it change nothing, so they are not drawn either.
    if (!timer.Step()) return;
    ShowRemainingTime();
    if (timer.IsOver()) HidePopUp("qk_interstitial_popup_hide", false);
}

void QuorKitInterstitialCirclePopup::ShowRemainingTime() {
    // After 1.2 of 5 seconds the ring is at 0.76 and the text, rounded up, reads 4. The check for
    // the end also avoids dividing 0 by 0 when the duration is 0.
    progressBar->SetFillAmount(timer.IsOver() ? 0.f : timer.Remaining() / timer.Duration());
    timerText->SetText(std::to_string(CeilToInt(timer.Remaining())));
}

}  // namespace game
