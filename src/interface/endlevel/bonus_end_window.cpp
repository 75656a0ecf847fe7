/*
 * Pays a bonus level's coins through one of two buttons that share the claim gate. The plain
 * button claims at once, while the other multiplies the amount in the info record after a rewarded
 * ad. Both then lock the buttons and fly the coins, and the claim is raised when the flight ends.
 */
#include "interface/endlevel/bonus_end_window.h"

#include "engine/ui/ui.h"
#include "interface/widgets/buttons/custom_button.h"
#include "meta/museum/super_creatures_room_controller.h"
#include "publisher/facade/placements.h"
#include "publisher/facade/quor_kit_controller.h"

namespace game {

REGISTER(BonusEndWindow);

void BonusEndWindow::OnCreate() {
    BaseEndLevelWindow::OnCreate();
    claimWithoutX3Button->OnClick().Add(this, &BonusEndWindow::ClaimButton_OnClick);
    x3Button->OnClick().Add(this, &BonusEndWindow::X3button_OnClick);
    PlayCompletedSound();
    OnCreated.Raise(*this);
}

void BonusEndWindow::Show(std::shared_ptr<BaseWindowInfo> screenInfo) {
    BaseEndLevelWindow::Show(std::move(screenInfo));
    claimWithoutX3Button->Show();
    if (!SuperCreaturesRoomController::IsSuperCreatureChosen()) {
        bonusLevelName->SetText(QuorKitController::GetLocalizedString(BONUS_LEVEL_KEY));
    }
    // Previews the multiplied reward: 50 coins with adsMultiply 3 show 150.
    multiplyText->SetText(std::to_string(RoundToInt(Info().coinsCount * static_cast<float>(adsMultiply))));
}

void BonusEndWindow::ClaimButton_OnClick() {
    if (claimGate.TryClaim()) Start3dCoinsMove();
}

void BonusEndWindow::X3button_OnClick() {
    const std::string kind =
        Info<BonusEndWindowInfo>().isSuperCreatureWindow ? SUPER_CREATURE_BONUS_LEVEL : SIMPLE_BONUS_LEVEL;
    // The placement tag ends in the kind of level, which keeps the two kinds of bonus apart.
    const std::string rewardedTagString = AD_REWARDED_GET_X3_BONUS_WINDOW_PREFIX + kind;
    claimGate.ClaimThroughAd(rewardedTagString, [this] {
        // Changed in the record itself, so the flight and the later ClaimAll both use the
        // multiplied amount.
        Info().coinsCount *= static_cast<float>(adsMultiply);
        Start3dCoinsMove();
    });
}

void BonusEndWindow::Start3dCoinsMove() {
    x3Button->Lock();
    claimWithoutX3Button->Lock();
    claimWithoutX3Button->Hide();
    // ClaimAll waits for the landing, when FlyCoins has stored the coins.
    FlyCoins(Round(Info().coinsCount), Vector2(coinTransform->Position()), coinText, [this] { ClaimAll(); });
}

void BonusEndWindow::Validate(Faults& faults) const {
    faults.Require(adsMultiply >= 1, "adsMultiply must be at least 1");
}

}  // namespace game
