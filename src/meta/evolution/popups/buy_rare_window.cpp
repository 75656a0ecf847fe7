/*
 * Fills the offer from its info and reports the answer through the callback. Later answers false,
 * while buying answers with the result of TryOpenRareChunks. Both go through Answer, so a purchase
 * that fails closes the popup too.
 */
#include "meta/evolution/popups/buy_rare_window.h"

#include "engine/ui/ui.h"
#include "interface/widgets/buttons/custom_button.h"
#include "interface/windows/window_manager.h"
#include "meta/evolution/states/rare_state_manager.h"

namespace game {

REGISTER(BuyRareWindow);

void BuyRareWindow::OnCreate() {
    laterButton->OnClick().Add(this, [this] { Answer(false); });
    buyButton->OnClick().Add(this, &BuyRareWindow::BuyButton_OnClick);
    WindowManager::Instance().ShowValueBar(DNK_BAR_INDEX);
}

void BuyRareWindow::Show(std::shared_ptr<BaseWindowInfo> screenInfo) {
    BaseWindow::Show(std::move(screenInfo));
    // Copied, because the buttons need the state and the callback after Show has returned.
    if (const auto* info = InfoAs<BuyRareWindowInfo>()) buyRareWindowInfo = *info;
    dnkCountText->SetText(std::to_string(buyRareWindowInfo.rareStateInfo.dnkCountForOpen));
    LoadPreview(buyRareWindowInfo.rareStateInfo.state);
    buyButton->Show();
    laterButton->Show();
}

void BuyRareWindow::Hide(Action onComplete, bool isNeedDestroy) {
    StatePopup::Hide(std::move(onComplete), isNeedDestroy);
    // Pairs with the ShowValueBar in OnCreate.
    WindowManager::Instance().HideValueBar(DNK_BAR_INDEX);
}

void BuyRareWindow::BuyButton_OnClick() {
    Answer(RareStateManager::Instance().TryOpenRareChunks(buyRareWindowInfo.rareStateInfo.state));
}

void BuyRareWindow::Answer(bool isBought) {
    Hide();
    if (buyRareWindowInfo.callback) buyRareWindowInfo.callback(isBought);
}

}  // namespace game
