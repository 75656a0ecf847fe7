/*
 * Declares the popup for coins earned while away. It leaves the amount and the claim to
 * CoinRewardWindow, and adds two paying buttons, a reward label and a title bent along an arch
 * that must be refreshed when its text changes.
 */
#pragma once

#include "core/game.h"
#include "meta/merge/popups/coin_reward_window.h"
#include "publisher/facade/placements.h"

namespace engine {
class Label;
}

namespace game {

class CurvedLabel;

using OfflineWindowInfo = CoinRewardWindowInfo;

// Pays what the board earned while the player was away.
class OfflineWindow : public CoinRewardWindow {
public:
    static constexpr std::string_view COINS_INCOME_BY_ADS = "offline_window_ads_income";
    static constexpr std::string_view COINS_INCOME = "offline_window_income";
    // Gives the title's text time to settle after the start before the letters are laid out again.
    static constexpr float CURVE_REFRESH_DELAY = 0.7f;

    void Show(std::shared_ptr<BaseWindowInfo> screenInfo) override;

private:
    void OnCreate() override;
    void OnStart() override;
    std::string_view Placement() const override { return AD_REWARDED_OFFLINE_WINDOW; }
    void ShowReward(const std::string& compactReward) override;
    void RefreshTitle() const;

    Handle<Label> rewardText;
    Handle<CustomButton> adsClaimButton;
    Handle<CustomButton> claimButton;
    // Used by the ad button only: at 3, an income of 250 pays 750.
    float adsRewardCoefficient = 3.f;
    // Optional; without it RefreshTitle does nothing.
    Handle<CurvedLabel> textCurveComponent;

    AUTHORED(OfflineWindow, CoinRewardWindow, rewardText, adsClaimButton, claimButton, adsRewardCoefficient,
             textCurveComponent);
};

}  // namespace game
