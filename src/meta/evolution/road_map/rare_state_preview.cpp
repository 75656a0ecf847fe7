/*
 * Switches a rare state's card between opened, for sale, not yet for sale and coming soon, as the
 * rare state manager answers. Setup stores the info first, because the later updates, price and
 * affordability checks read it. The two buttons only raise events with the card as argument; after
 * a purchase the owner calls back to turn the card from price to play.
 */
#include "meta/evolution/road_map/rare_state_preview.h"

#include "engine/ui/ui.h"
#include "interface/widgets/buttons/custom_button.h"
#include "meta/evolution/states/rare_state_manager.h"

namespace game {

REGISTER(RareStatePreview);

void RareStatePreview::OnCreate() {
    playButton->OnClick().Add(this, [this] { OnPlayButtonClicked.Raise(*this); });
    buyButton->OnClick().Add(this, [this] { OnBuyButtonClicked.Raise(*this); });
}

void RareStatePreview::SetupRareStage(const RareStateInfo& info) {
    rareStateInfo = info;
    comingSoonSceneObject->SetActive(false);
    ForceUpdateRareState(false);
    const bool isOpened = RareStateManager::Instance().IsRareStateOpened(info.state);
    CreatePreviewImage(info.state, isOpened, !isOpened, false);
}

void RareStatePreview::ForceUpdateRareState(bool isComingSoon) {
    const RareStateManager& rareStates = RareStateManager::Instance();
    // The flags exclude each other, so at most one button is shown. A state that is neither opened
    // nor for sale, because the chunk before it is still closed, shows none.
    const bool isOpened = !isComingSoon && rareStates.IsRareStateOpened(rareStateInfo.state);
    const bool isForSale = !isComingSoon && !isOpened && rareStates.IsPreviousRareChunkOpen(rareStateInfo);
    buyButton->Owner().SetActive(isForSale);
    playButton->Owner().SetActive(isOpened);
    SetBackgroundShine(isOpened || isForSale);

    if (isComingSoon) ShowComingSoon();
    if (isOpened) ShowPlayButton();
    if (isForSale) ShowPrice();
}

void RareStatePreview::ShowComingSoon() {
    // Only when all rare states are opened does the card shine and show its coming soon object;
    // before that it is a plain locked card.
    const bool isNext = RareStateManager::Instance().IsAllStatesOpened();
    CreatePreviewImage(EvolutionState::None, false, true, false);
    SetBackgroundShine(isNext);
    comingSoonSceneObject->SetActive(isNext);
}

void RareStatePreview::ShowPrice() {
    dnkCountText->SetText(std::to_string(rareStateInfo.dnkCountForOpen));
    // Returns early on an inactive button, so this relies on ForceUpdateRareState having activated
    // it. It may also change the button's size, so the layout is rebuilt after it.
    CheckBuyButtonOnActive();
    buyButton->GetRect().RebuildLayout();
    buyButton->Show({}, false);
}

void RareStatePreview::ShowPlayButton() {
    playButton->Owner().SetActive(true);
    playButton->Show();
}

void RareStatePreview::SetBackgroundShine(bool withButton) {
    shineImage->SetSprite(withButton ? roundShineWithButtonSprite : roundShineSprite);
    shineImage->SetNativeSize();
}

void RareStatePreview::CheckBuyButtonOnActive() {
    // Lets an owner refresh all its cards after the DNA count changes, without touching those not
    // for sale.
    if (!buyButton->Owner().IsActiveSelf()) return;
    if (RareStateManager::Instance().CanBuyRareChunk(rareStateInfo.state)) {
        UnlockBuyButton();
    } else {
        LockBuyButton();
    }
}

void RareStatePreview::UnlockBuyButton() {
    buyButton->Unlock();
    buyButton->GetRect().SetSizeDelta(unlockedPlayButtonSizeDelta);
}

void RareStatePreview::LockBuyButton() {
    buyButton->Lock();
    buyButton->GetRect().SetSizeDelta(lockedBuyButtonSizeDelta);
}

void RareStatePreview::StateUnlocked() {
    // A card that was not offering its state has nothing to celebrate.
    if (!buyButton->Owner().IsActiveSelf()) return;
    // The button stays active until its hide animation ends, since deactivating it at once would
    // cut that short.
    buyButton->Hide(false, WhileAlive([this] { buyButton->Owner().SetActive(false); }));
    ShowPlayButton();
    CreatePreviewImage(rareStateInfo.state, true, false, false);
    PlayOpenStateEffect();
}

}  // namespace game
