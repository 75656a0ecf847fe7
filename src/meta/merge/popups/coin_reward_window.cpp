/*
 * Runs the payout that the coin popups share. Show stores the amount and has the derived window
 * print it; a pressed button passes the gate, then Claim flies the coins and hides the window when
 * they are done. The handlers read the reward at the press, so buttons can be wired before Show.
 */
#include "meta/merge/popups/coin_reward_window.h"

#include "core/rewards/currency_convertation_service.h"
#include "interface/widgets/buttons/custom_button.h"
#include "meta/merge/income/board_wallet.h"
#include "publisher/facade/ads_manager.h"

namespace game {

void CoinRewardWindow::Show(std::shared_ptr<BaseWindowInfo> screenInfo) {
    BaseWindow::Show(std::move(screenInfo));
    if (const auto* info = InfoAs<CoinRewardWindowInfo>()) reward = info->reward;
    ShowReward(ToCompactNumber(reward));
    AdsManager::TrackRewardedOffer(Placement());
}

// The handler keeps `place` as a view, so its text must outlive the button; the derived windows
// pass constants.
void CoinRewardWindow::PayOnClick(CustomButton& button, std::string_view place) {
    button.OnClick().Add(this, [this, &button, place] {
        if (gate.TryClaim()) Claim(button, reward, place);
    });
}

void CoinRewardWindow::PayAfterAd(CustomButton& button, float coefficient, std::string_view place) {
    // A reward of 200 with a coefficient of 3 pays 600.
    const Action claim = [this, &button, coefficient, place] { Claim(button, reward * coefficient, place); };
    button.OnClick().Add(this, [this, claim] { gate.ClaimThroughAd(std::string(Placement()), claim); });
}

void CoinRewardWindow::CloseOnClick(CustomButton& button) {
    button.OnClick().Add(this, [this] {
        if (!gate.Close()) return;
        DisableButtons();
        Hide();
    });
}

void CoinRewardWindow::DisableButtons() const {
    for (Button* button : Owner().GetComponentsInChildren<Button>()) button->SetEnabled(false);
}

void CoinRewardWindow::Claim(CustomButton& button, float amount, std::string_view place) {
    // Comes first, so that no other button can be pressed while the coins fly.
    DisableButtons();
    BoardWallet::StartCoinsAnimation(*this, amount, button.Owner(), place, [this] { Hide(); });
}

}  // namespace game
