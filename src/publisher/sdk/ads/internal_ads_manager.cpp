/*
 * Stands between the game, which asks for ads, and the native bridge, which shows them and reports
 * back. A show request that the bridge accepts leaves its close callback here, and the matching
 * closing event takes it out and calls it. In the reward-instead-of-interstitial flow the native
 * part also asks for views: the manager reads the reward, opens the popup or a notification, and
 * passes state changes to the game. The close callback of that flow is shared by both kinds of ad
 * and by the popup, and the first of them to finish uses it up.
 */
#include "publisher/sdk/ads/internal_ads_manager.h"

#include <nlohmann/json.hpp>

#include "engine/time/clock.h"
#include "publisher/config/remote_config_manager.h"
#include "publisher/rii/countdown/quor_kit_interstitial_circle_popup.h"
#include "publisher/rii/quor_kit_rii_notification.h"
#include "publisher/rii/quor_kit_rii_popup.h"
#include "publisher/sdk/bridge/qk_bridge_manager.h"
#include "publisher/sdk/quor_kit_config.h"
#include "publisher/sdk/quor_kit_debug.h"

namespace game::QuorKitInternal {

namespace {

constexpr double CHECK_INTERVAL_MS = 500;

Global<AdsManager> sdkAdsManager;

// The callback is cleared first, since it may well show the next ad.
template <class Callback, class... Arguments>
void TakeAndCall(Callback& kept, Arguments... arguments) {
    if (const Callback callback = std::exchange(kept, {})) callback(arguments...);
}

RCRiiUiConfigDTO GetRiiUiConfig() {
    return RemoteConfigManager::Instance().Config().game_settings.RiiUiConfig();
}

// A newer native part may know more types of reward. They count as Empty.
std::optional<RCRiiRewardItemDTO> ReadReward(std::string_view rewardData) {
    Json reward;
    if (!ParseJson(rewardData, reward) || !reward.is_object()) return std::nullopt;
    const Json type = reward.value("type", Json());
    // Numbers outside 0 to 7, the value of Empty, lose their key, so the default type stays: 8
    // reads as Empty while the amount and the other fields are still used.
    if (type.is_number_integer() && (type < 0 || type > static_cast<int>(QKRiiRewardType::Empty))) reward.erase("type");
    return FromJson<RCRiiRewardItemDTO>(DumpJson(reward));
}

// The other kinds are the native part's own to grant.
bool IsForTheGameToGrant(QKRiiRewardType type) {
    return type == QKRiiRewardType::Soft || type == QKRiiRewardType::Hard || type == QKRiiRewardType::Custom;
}

}  // namespace

AdsManager& AdsManager::Instance() {
    return *sdkAdsManager;
}

bool AdsManager::Availability::TakeTurnToAsk() {
    const double nowMs = Clock::Monotonic() * 1000;
    // The first call may always ask. A refused call does not move the timestamp, so after asking
    // at 0 ms, a call at 300 ms is refused and one at 500 ms asks again, however often it was
    // tried between.
    if (lastCheckTimestampMs && nowMs - *lastCheckTimestampMs < CHECK_INTERVAL_MS) return false;
    lastCheckTimestampMs = nowMs;
    return true;
}

void AdsManager::ShowBanner() {
    QKBridgeManager::ShowBanner();
}

void AdsManager::HideBanner() {
    QKBridgeManager::HideBanner();
}

bool AdsManager::IsInterstitialAvailable(std::string_view place, int countdown) {
    if (interstitial.TakeTurnToAsk()) {
        interstitial.hasAd = QKBridgeManager::IsInterstitialAvailable(place, countdown);
    } else {
        QuorKitDebug::LogWarning("Method IsInterstitialAvailable is called more than once within 500 ms.");
    }
    // Between turns this is the last answer kept, which is not stored per place: a question about
    // another place within the interval gets the same one.
    return interstitial.hasAd;
}

bool AdsManager::IsRewardedAvailable(std::string_view place) {
    if (rewardedAd.TakeTurnToAsk()) {
        rewardedAd.hasAd = QKBridgeManager::IsRewardedAvailable(place);
    } else {
        QuorKitDebug::LogWarning("Method IsRewardedAvailable is called more than once within 500 ms.");
    }
    return rewardedAd.hasAd;
}

bool AdsManager::IsPlaceStatusOff(std::string_view place) const {
    const RCAdsPlaceDTO* entry = RemoteConfigManager::Instance().Config().findAdsPlace(place);
    return entry && entry->IsOff();
}

bool AdsManager::ShowInterstitial(std::string_view place, Action onClose, const Action& onShow) {
    if (!IsInterstitialAvailable(place, 0)) return false;
    // Runs before the bridge is asked to show, so onShow may have been called even though the
    // result is false.
    if (onShow) onShow();
    // The ad counts as used, so a second call within the interval is not told that one is still
    // there.
    interstitial.hasAd = false;
    if (!QKBridgeManager::ShowInterstitial(place, 0)) return false;
    // Kept only once the bridge has accepted; after a false result onClose is not called.
    _interstitialCloseCallback = std::move(onClose);
    return true;
}

bool AdsManager::ShowInterstitialWithTimerPopUp(std::string_view place, int countdown, const Action& onShow,
                                                Action onClose) {
    const bool hasPopup = RemoteConfigManager::Instance().Config().ads_settings.qk_interstitial_popup_enabled == 1;
    if (!hasPopup) return ShowInterstitial(place, std::move(onClose), onShow);
    // Here true means that the countdown popup was started, not that an ad is on screen. The popup
    // takes over onClose, and this path does not touch _interstitialCloseCallback.
    if (!IsInterstitialAvailable(place, countdown)) return false;
    if (onShow) onShow();
    QuorKitInterstitialCirclePopup::ShowPopup(place, std::move(onClose), countdown);
    return true;
}

// The caller gets an answer either way: onClose waits for OnRewardedClosed when the ad starts, and
// is called at once with false when it does not.
void AdsManager::ShowRewarded(std::string_view place, RewardCallback onClose) {
    if (IsRewardedAvailable(place) && QKBridgeManager::ShowRewarded(place)) {
        rewardedAd.hasAd = false;
        _rewardedCallback = std::move(onClose);
    } else if (onClose) {
        onClose(false);
    }
}

bool AdsManager::ShowInterstitialOrRewarded(std::string_view place, int countdown, RiiStateHandler onStateChanged,
                                            Action onClose, bool fromInter) {
    if (QuorKitRiiPopup::IsShowing()) {
        QuorKitDebug::LogWarning("RII flow skipped: popup is already showing.");
        return false;
    }
    // A refusal here or above leaves the callbacks of an earlier flow untouched and drops the new
    // ones without calling them.
    if (!QKBridgeManager::ShowRewardInsteadInterstitial(place, countdown, fromInter)) return false;
    _riiStateChangedCallback = std::move(onStateChanged);
    _riiCloseCallback = std::move(onClose);
    return true;
}

void AdsManager::OnInterstitialClosed() {
    QuorKitDebug::Log("AdsManager.OnInterstitialClosed");
    TakeAndCall(_interstitialCloseCallback);
    // Does nothing after an ordinary interstitial, when no such flow has left a callback. The ad's
    // own callback runs first.
    InvokeRiiCloseCallback();
}

void AdsManager::OnRewardedClosed(bool rewarded) {
    QuorKitDebug::Log(fmt::format("AdsManager.OnRewardedClosed: rewarded={}", rewarded));
    TakeAndCall(_rewardedCallback, rewarded);
    InvokeRiiCloseCallback();
}

void AdsManager::OnRewardInsteadInterstitialUiStart(QKRiiUiState type, int duration, std::string_view rewardData,
                                                    bool fromInter) {
    // The skip notification needs neither the reward data nor the duration, so neither is looked
    // at.
    if (type == QKRiiUiState::SkipNotification) return ShowRiiSkipNotification();

    const auto reward = ReadReward(rewardData);
    // Unreadable data is reported, but the offer still opens, with an Empty reward.
    // OnRewardInsteadInterstitialReceived is stricter: there, nothing is granted or shown.
    if (!reward) HandleError("Failed to parse RII UI reward data.", rewardData);
    QuorKitRiiPopup::Show({.reward = reward.value_or(RCRiiRewardItemDTO()),
                           .seconds = static_cast<float>(duration),
                           .isPopupFirst = type == QKRiiUiState::Full,
                           .isFromInterstitial = fromInter,
                           .uiConfig = GetRiiUiConfig(),
                           .onStateChanged = [this](QKRiiPopupState state) { OnRiiPopupStateChanged(state); }});
}

void AdsManager::OnRewardInsteadInterstitialReceived(std::string_view rewardData) {
    const auto reward = ReadReward(rewardData);
    if (!reward) return HandleError("Failed to parse RII reward data.", rewardData);
    // The game hears only of the kinds it has to grant, while the notification below appears for
    // the others as well.
    if (IsForTheGameToGrant(reward->RewardType())) {
        QuorKitConfig::onAdRewardReceived.Raise(
            QKRewardData{reward->RewardType(), reward->amount, reward->duration, reward->localization_code});
    }
    QuorKitRiiNotification::GetInstance().Show(*reward, GetRiiUiConfig().notif);
}

void AdsManager::ShowRiiSkipNotification() {
    // Closing the popup first also sends Closed to the state handler and lifts the pause before
    // the notification appears.
    QuorKitRiiPopup::HideIfExists();
    QuorKitRiiNotification::GetSkipInstance().Show(RCRiiRewardItemDTO::Of(QKRiiRewardType::Skip),
                                                   GetRiiUiConfig().skip_notif);
}

void AdsManager::OnRiiPopupStateChanged(QKRiiPopupState state) {
    // Copied rather than taken, since the handler has to hear every state up to Closed. At Closed
    // the member is emptied before the call, so a handler that starts a new flow does not have its
    // new registration wiped afterwards.
    const RiiStateHandler callback = _riiStateChangedCallback;
    if (state == QKRiiPopupState::Closed) _riiStateChangedCallback = {};
    if (callback) callback(state);
}

// Also called by the popup when an offer ends with no ad to follow. Taking the callback out makes
// a later closing event harmless, so one flow ends once for its caller.
void AdsManager::InvokeRiiCloseCallback() {
    TakeAndCall(_riiCloseCallback);
}

void AdsManager::HandleError(std::string_view message, std::string_view extra) {
    QuorKitDebug::LogError(fmt::format("[RII] {}", message));
    QKBridgeManager::TrackEvent({.name = "qk_rii_error", .extra1 = message, .extra2 = extra});
}

}  // namespace game::QuorKitInternal
