#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace game {

// What can cross to the native part and back. The first alternative is null.
using NativeValue = std::variant<std::monostate, bool, int64_t, double, std::string>;

// The events of the native part. Any thread may raise them.
class NativeCallback {
public:
    // `number` is an EInitState plus one.
    virtual void onInitStateChanged(int number, float progress) = 0;
    // The file must still be there in the next frame.
    virtual void onRemoteConfigUpdated(std::string path) = 0;
    // A JSON list of paths.
    virtual void onLocalizationsUpdated(std::string files) = 0;
    virtual void onInterstitialClosed() = 0;
    virtual void onRewardedClosed(bool rewarded) = 0;
    // `type` is a QKRiiUiState, `duration` in seconds, `rewardData` an RCRiiRewardItemDTO as JSON.
    virtual void onRewardInsteadInterstitialUiStart(int type, int duration, std::string rewardData, bool fromInter) = 0;
    virtual void onRewardInsteadInterstitialReceived(std::string rewardData) = 0;
    virtual void onLogInStateChanged(bool isLoggedIn) = 0;
    // An event on which nothing in the SDK depends, by its name: "onAdShown", "onAdDisplayed", "onAdRevenuePaid",
    // "onBannerShown", "onNotificationTokenReceived", "onDeepLinkReceived", "onSupportResult", "onQuorCatalogueShown",
    // "onOfferwallRewardReceived" or "openVireoDebugMenu".
    virtual void onNotice(std::string name, std::string data) = 0;

protected:
    ~NativeCallback() = default;
};

// The half of the SDK that the platform provides: ad networks, analytics delivery, consent and downloads.
// Calls come on the main thread, return at once and may throw. QKBridgeManager lists the methods.
class NativePart {
public:
    virtual NativeValue Call(std::string_view method, std::span<const NativeValue> arguments) = 0;
    virtual void setCallback(NativeCallback& callback) = 0;
    // The callback may come on any thread.
    virtual void requestLiveServer(std::string_view name, std::string_view data,
                                   std::function<void(std::string)> callback) = 0;

protected:
    ~NativePart() = default;
};

}  // namespace game
