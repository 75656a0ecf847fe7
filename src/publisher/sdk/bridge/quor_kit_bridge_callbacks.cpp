/*
 * Takes the native part's notices on whatever thread they come and handles them on the main
 * thread. Each method builds a text for the log and gives it, with a handler, to
 * HandleOnMainThread; the handler then passes the values to the manager concerned or raises an
 * event. Nothing is stored here between notices.
 */
#include "publisher/sdk/bridge/quor_kit_bridge_callbacks.h"

#include "publisher/config/remote_config_manager.h"
#include "publisher/sdk/ads/internal_ads_manager.h"
#include "publisher/sdk/localization/qk_localization_service.h"
#include "publisher/sdk/qk_manager.h"
#include "publisher/sdk/qk_utils.h"
#include "publisher/sdk/quor_kit_debug.h"
#include "publisher/sdk/threading/qk_thread_service.h"

namespace game {

namespace {

// The log line is written just before the handler runs, so the log shows when a notice was
// handled, not when it arrived.
void HandleOnMainThread(std::string description, Action handler) {
    QKThreadService::RunOnMainThread([description = std::move(description), handler = std::move(handler)] {
        QuorKitDebug::Log("[QuorKitBridgeCallbacks] " + description);
        handler();
    });
}

void InstallConfigFile(const std::string& path) {
    const std::optional<std::string> text = ReadWholeFile(path);
    // Without the file the failure is reported and ConfigInitialized is not called, so the manager
    // never gets an empty config in its place.
    if (!text) return QKUtils::HandleError("[OnRemoteConfigUpdated] file not found " + path);
    RemoteConfigManager::Instance().ConfigInitialized(*text);
}

QuorKitInternal::AdsManager& Ads() {
    return QuorKitInternal::AdsManager::Instance();
}

}  // namespace

QuorKitBridgeCallbacks& QuorKitBridgeCallbacks::Instance() {
    static QuorKitBridgeCallbacks instance;
    return instance;
}

void QuorKitBridgeCallbacks::onInitStateChanged(int number, float progress) {
    HandleOnMainThread(fmt::format("OnInitStateChanged({}, {})", number, progress),
                       [=] { QKManager::Instance().UpdateInitState(number, progress); });
}

void QuorKitBridgeCallbacks::onRemoteConfigUpdated(std::string path) {
    // The handler needs its own copy of the path, since the parameter is gone once this method
    // returns. The other handlers copy their values for the same reason.
    HandleOnMainThread("OnRemoteConfigUpdated(" + path + ")", [=] { InstallConfigFile(path); });
}

void QuorKitBridgeCallbacks::onLocalizationsUpdated(std::string files) {
    HandleOnMainThread("OnLocalizationsUpdated(" + files + ")",
                       [=] { QKLocalizationService::Instance().AddDownloads(files); });
}

void QuorKitBridgeCallbacks::onInterstitialClosed() {
    HandleOnMainThread("OnInterstitialClosed()", [] { Ads().OnInterstitialClosed(); });
}

void QuorKitBridgeCallbacks::onRewardedClosed(bool rewarded) {
    HandleOnMainThread(fmt::format("OnRewardedClosed({})", rewarded), [=] { Ads().OnRewardedClosed(rewarded); });
}

void QuorKitBridgeCallbacks::onRewardInsteadInterstitialUiStart(int type, int duration, std::string rewardData,
                                                                bool fromInter) {
    HandleOnMainThread(
        fmt::format("OnRewardInsteadInterstitialUiStart({}, {}, {}, {})", type, duration, rewardData, fromInter), [=] {
            // The number is taken as the enumerator of that value, so QKRiiUiState must keep the
            // numbering that the native part uses.
            Ads().OnRewardInsteadInterstitialUiStart(static_cast<QKRiiUiState>(type), duration, rewardData, fromInter);
        });
}

void QuorKitBridgeCallbacks::onRewardInsteadInterstitialReceived(std::string rewardData) {
    HandleOnMainThread("OnRewardInsteadInterstitialReceived(" + rewardData + ")",
                       [=] { Ads().OnRewardInsteadInterstitialReceived(rewardData); });
}

void QuorKitBridgeCallbacks::onLogInStateChanged(bool isLoggedIn) {
    HandleOnMainThread(fmt::format("OnLogInStateChanged({})", isLoggedIn),
                       [=] { QuorKitConfig::onLogInStateChanged.Raise(isLoggedIn); });
}

// Carries notices of any name to the listeners of one event, which have to tell them apart by that
// name.
void QuorKitBridgeCallbacks::onNotice(std::string name, std::string data) {
    HandleOnMainThread(name + "(" + data + ")", [=] { QuorKitConfig::onNativeNotice.Raise(name, data); });
}

}  // namespace game
