/*
 * Sells the next locked stone: a button with its price, and lock icons over the others in view.
 * CheckUnlockButton asks the board for the current offer, hides the old one and brings up the new
 * one when the hiding is over. A purchase ends by running it again. The isOnSale flag marks the
 * time when the button and its price are valid.
 */
#include "meta/merge/stones/stone_offer.h"

#include "core/extensions/lists.h"
#include "core/progress/progress_manager.h"
#include "core/rewards/currency_convertation_service.h"
#include "engine/ui/ui.h"
#include "interface/animation/base_animation.h"
#include "interface/widgets/buttons/custom_button.h"
#include "meta/merge/board/board_view.h"
#include "meta/merge/income/board_wallet.h"
#include "meta/merge/merge_manager.h"

namespace game {

REGISTER(StoneOffer);

void StoneOffer::CheckUnlockButton() {
    const std::optional<LockedStonesInfo> info = MergeManager::Instance().CheckUnlockStoneInfo();
    // Cleared first, so that a press or a change of coins during the hiding has no effect.
    isOnSale = false;
    unlockStoneButtonAnimation->Hide();
    unlockStoneButton->GetButton().SetEnabled(false);
    // Drops a showing still pending from an earlier check, which would bring up an outdated price
    // and position.
    Tweens::Kill(this);
    if (info) Tweens::After(this, unlockStoneButtonAnimation->HideTime(), [this, info] { ShowButton(*info); });

    const std::vector<Vector3> positions = info ? info->lockIconPositions : std::vector<Vector3>();
    if (lockIcons.empty()) return ReplaceLockIcons(positions);
    // Only the first icon carries the callback, so the whole set is replaced once.
    lockIcons.front()->Hide(false, WhileAlive([this, positions] { ReplaceLockIcons(positions); }));
}

void StoneOffer::Hide() {
    isOnSale = false;
    // Without this, a delayed ShowButton could bring the button back after the offer was hidden.
    Tweens::Kill(this);
    if (unlockStoneButtonAnimation->IsShow()) unlockStoneButtonAnimation->Hide();
    for (BaseAnimation* icon : lockIcons) icon->Hide();
}

void StoneOffer::OnCreate() {
    unlockStoneButton->OnClick().Add(this, &StoneOffer::UnlockStoneButton_OnClick);
    ProgressManager::OnCoinsCountChanged.Add(this, &StoneOffer::CheckMoney);
}

void StoneOffer::CheckMoney() const {
    if (isOnSale) BoardWallet::DressForPrice(*unlockStoneButton, currentStonePrice);
}

void StoneOffer::UnlockStoneButton_OnClick() {
    if (!isOnSale) return;
    // Too few coins leave the offer on sale, so the player can press again after earning more.
    if (!BoardWallet::CanAfford(currentStonePrice)) return OnNotEnoughCoins.Raise();
    BoardWallet::Spend(currentStonePrice, UNLOCK_STONE_OUTCOME);
    MergeManager::Instance().UnlockStone();
    // Runs after the unlock, so that it finds the next stone, or none when all are open.
    CheckUnlockButton();
}

void StoneOffer::ShowButton(const LockedStonesInfo& info) {
    isOnSale = true;
    currentStonePrice = info.unlockPrice;
    unlockPrice->SetText(ToCompactNumber(currentStonePrice));
    unlockStoneButtonAnimation->Owner().SetPosition(BoardView::ToScreen(info.unlockButtonPosition));
    unlockStoneButtonAnimation->Show();
    unlockStoneButton->GetButton().SetEnabled(true);
    // Needs the flag and the price set above; otherwise CheckMoney would skip the button or dress
    // it for the old price.
    CheckMoney();
}

void StoneOffer::ReplaceLockIcons(const std::vector<Vector3>& positions) {
    Extensions::DestroyAllFromScene(lockIcons);
    // Without a template the old icons are still removed, but none replace them.
    if (!lockIcon) return;
    for (const Vector3& position : positions) {
        BaseAnimation& icon = Instantiate(*lockIcon, &Owner());
        icon.Owner().SetPosition(BoardView::ToScreen(position));
        icon.Show();
        lockIcons.push_back(icon);
    }
}

}  // namespace game
