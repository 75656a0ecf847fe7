#pragma once

#include "publisher/sdk/device/native_part.h"

namespace game {

// Hears the native part, on whatever thread, and has each event handled on the main one.
class QuorKitBridgeCallbacks final : public NativeCallback {
public:
    static QuorKitBridgeCallbacks& Instance();

    void onInitStateChanged(int number, float progress) override;
    void onRemoteConfigUpdated(std::string path) override;
    void onLocalizationsUpdated(std::string files) override;
    void onInterstitialClosed() override;
    void onRewardedClosed(bool rewarded) override;
    void onRewardInsteadInterstitialUiStart(int type, int duration, std::string rewardData, bool fromInter) override;
    void onRewardInsteadInterstitialReceived(std::string rewardData) override;
    void onLogInStateChanged(bool isLoggedIn) override;
    void onNotice(std::string name, std::string data) override;
};

}  // namespace game
