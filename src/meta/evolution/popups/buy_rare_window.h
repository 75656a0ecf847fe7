/*
 * Declares a popup that shows a state with its price and hands back whether it was bought.
 */
#pragma once

#include "core/game.h"
#include "meta/evolution/popups/state_popup.h"
#include "meta/evolution/states/rare_state_info.h"

namespace engine {
class Label;
}

namespace game {

class CustomButton;

struct BuyRareWindowInfo : BaseWindowInfo {
    RareStateInfo rareStateInfo;
    std::function<void(bool isBought)> callback;  // when the popup starts to hide
};

// Offers one rare state for its price in DNA.
class BuyRareWindow : public StatePopup {
public:
    void Show(std::shared_ptr<BaseWindowInfo> screenInfo) override;
    // Also takes away the value bar that OnCreate brought up.
    void Hide(Action onComplete = {}, bool isNeedDestroy = true) override;

private:
    void OnCreate() override;
    void BuyButton_OnClick();
    // Hides the popup before it runs the callback, which may be empty.
    void Answer(bool isBought);

    Handle<Label> dnkCountText;
    Handle<CustomButton> laterButton;
    Handle<CustomButton> buyButton;

    BuyRareWindowInfo buyRareWindowInfo;

    AUTHORED(BuyRareWindow, StatePopup, dnkCountText, laterButton, buyButton);
};

}  // namespace game
