/*
 * Pays the offline income, at once or multiplied after an ad, and keeps the curved title matched
 * to its text. The title is refreshed after a delay from the start and again when the window
 * reports that it is shown.
 */
#include "meta/merge/popups/offline_window.h"

#include "engine/ui/ui.h"
#include "interface/widgets/buttons/custom_button.h"
#include "meta/merge/popups/curved_label.h"

namespace game {

REGISTER(OfflineWindow);

void OfflineWindow::Show(std::shared_ptr<BaseWindowInfo> screenInfo) {
    // Must be set before the info is moved into the base's Show.
    if (screenInfo) screenInfo->onShowed = WhileAlive([this] { RefreshTitle(); });
    CoinRewardWindow::Show(std::move(screenInfo));
}

void OfflineWindow::OnCreate() {
    PayOnClick(*claimButton, COINS_INCOME);
    PayAfterAd(*adsClaimButton, adsRewardCoefficient, COINS_INCOME_BY_ADS);
}

void OfflineWindow::OnStart() {
    Tweens::After(this, CURVE_REFRESH_DELAY, [this] { RefreshTitle(); });
}

void OfflineWindow::ShowReward(const std::string& compactReward) {
    rewardText->SetText(compactReward);
}

void OfflineWindow::RefreshTitle() const {
    // Costs only a text comparison when nothing has changed, so repeated calls do no harm.
    if (textCurveComponent) textCurveComponent->Refresh();
}

}  // namespace game
