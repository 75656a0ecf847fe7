/*
 * Wires one button to pay the chest's coins at once and another to pay them multiplied after an
 * ad, and prints the amount in the header and on a button.
 */
#include "meta/merge/popups/merge_chest_window.h"

#include "engine/ui/ui.h"
#include "interface/widgets/buttons/custom_button.h"
#include "publisher/facade/quor_kit_controller.h"

namespace game {

REGISTER(MergeChestWindow);

void MergeChestWindow::OnCreate() {
    PayOnClick(*claimButton, COINS_INCOME);
    PayAfterAd(*adsClaimButton, adsRewardCoefficient, COINS_INCOME_BY_ADS);
}

void MergeChestWindow::ShowReward(const std::string& compactReward) {
    headerRewardText->SetText(QuorKitController::GetLocalizedString(HEADER_TEXT_KEY) + ": " + compactReward);
    buttonRewardText->SetText(compactReward);
    // The layouts are rebuilt only after both texts are set, since they arrange what the new texts
    // take up.
    headerHorizontalLayout->RebuildLayout();
    buttonHorizontalLayout->RebuildLayout();
}

}  // namespace game
