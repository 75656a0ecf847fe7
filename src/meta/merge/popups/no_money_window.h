/*
 * Declares the popup that offers coins for an ad. The base window holds the amount and handles the
 * claim, while this class supplies the label, the buttons and the placement.
 */
#pragma once

#include "core/game.h"
#include "meta/merge/popups/coin_reward_window.h"
#include "publisher/facade/placements.h"

namespace engine {
class Label;
}

namespace game {

using NoMoneyWindowInfo = CoinRewardWindowInfo;

// Offers coins for an ad to a player who cannot pay.
class NoMoneyWindow : public CoinRewardWindow {
public:
    static constexpr std::string_view COINS_INCOME_BY_ADS = "no_money_window_ads_income";

private:
    void OnCreate() override;
    std::string_view Placement() const override { return AD_REWARDED_NO_MONEY_WINDOW; }
    void ShowReward(const std::string& compactReward) override;

    Handle<Label> rewardText;
    Handle<CustomButton> claimButton;
    // May be left unset; OnCreate then wires only the claim button.
    Handle<CustomButton> closeButton;

    AUTHORED(NoMoneyWindow, CoinRewardWindow, rewardText, claimButton, closeButton);
};

}  // namespace game
