#pragma once

#include "core/game.h"

namespace engine {
class Label;
}

namespace game {

class BaseAnimation;
class CustomButton;
struct LockedStonesInfo;

// The part of the merge window that sells stones: a price over the next one, and locks over those after it.
class StoneOffer : public Component {
public:
    static constexpr std::string_view UNLOCK_STONE_OUTCOME = "unlock_stone_outcome";

    Event<> OnNotEnoughCoins;

    // Moves the button and the locks to the stones that are locked now.
    void CheckUnlockButton();
    void Hide();

private:
    void OnCreate() override;
    void CheckMoney() const;
    void UnlockStoneButton_OnClick();
    void ShowButton(const LockedStonesInfo& info);
    void ReplaceLockIcons(const std::vector<Vector3>& positions);

    Handle<CustomButton> unlockStoneButton;
    Handle<BaseAnimation> unlockStoneButtonAnimation;
    Handle<Label> unlockPrice;
    Handle<BaseAnimation> lockIcon;  // a template

    std::vector<Handle<BaseAnimation>> lockIcons;
    float currentStonePrice = 0.f;
    bool isOnSale = false;  // not while the button moves on

    AUTHORED(StoneOffer, Component, unlockStoneButton, unlockStoneButtonAnimation, unlockPrice, lockIcon);
};

}  // namespace game
