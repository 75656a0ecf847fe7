/*
 * Offers the full reward, at a coefficient of 1, for watching an ad, and lets the player close the
 * window unpaid.
 */
#include "meta/merge/popups/no_money_window.h"

#include "engine/ui/ui.h"
#include "interface/widgets/buttons/custom_button.h"

namespace game {

REGISTER(NoMoneyWindow);

void NoMoneyWindow::OnCreate() {
    PayAfterAd(*claimButton, 1.f, COINS_INCOME_BY_ADS);
    if (closeButton) CloseOnClick(*closeButton);
}

void NoMoneyWindow::ShowReward(const std::string& compactReward) {
    rewardText->SetText(compactReward);
}

}  // namespace game
