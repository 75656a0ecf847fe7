/*
 * Declares the popup for a chest's coins. CoinRewardWindow keeps the amount and runs the claim;
 * this class adds the texts, the two paying buttons and the ad placement. The base's Show calls
 * back into ShowReward and Placement.
 */
#pragma once

#include "core/game.h"
#include "meta/merge/popups/coin_reward_window.h"
#include "publisher/facade/placements.h"

namespace engine {
class Label;
class UiRect;
}  // namespace engine

namespace game {

using MergeChestWindowInfo = CoinRewardWindowInfo;

// Pays what an opened chest held.
class MergeChestWindow : public CoinRewardWindow {
public:
    // Kept apart from the plain income below, so that reports can tell which button paid.
    static constexpr std::string_view COINS_INCOME_BY_ADS = "merge_chest_window_ads_income";
    static constexpr std::string_view COINS_INCOME = "merge_chest_window_income";
    static constexpr std::string_view HEADER_TEXT_KEY = "mergechestwindow_header";

private:
    void OnCreate() override;
    std::string_view Placement() const override { return AD_REWARDED_MERGE_CHEST_WINDOW; }
    // Receives the amount already shortened to text; the number itself stays in the base.
    void ShowReward(const std::string& compactReward) override;

    Handle<Label> headerRewardText;
    Handle<CustomButton> adsClaimButton;
    Handle<CustomButton> claimButton;
    Handle<Label> buttonRewardText;
    Handle<UiRect> headerHorizontalLayout;
    Handle<UiRect> buttonHorizontalLayout;
    // Applies to the ad button alone: at 3, a chest of 100 coins pays 300.
    float adsRewardCoefficient = 3.f;

    AUTHORED(MergeChestWindow, CoinRewardWindow, headerRewardText, adsClaimButton, claimButton, buttonRewardText,
             headerHorizontalLayout, buttonHorizontalLayout, adsRewardCoefficient);
};

}  // namespace game
