#pragma once

#include "core/game.h"
#include "interface/endlevel/claim_gate.h"
#include "interface/windows/base_window.h"

namespace game {

class CustomButton;

struct CoinRewardWindowInfo : BaseWindowInfo {
    explicit CoinRewardWindowInfo(float coins) : reward(coins) {}

    float reward;
};

// A popup that pays coins, once: they fly from the pressed button to their bar, and then it closes.
class CoinRewardWindow : public BaseWindow {
public:
    void Show(std::shared_ptr<BaseWindowInfo> screenInfo) override;

protected:
    // Of its rewarded ad.
    virtual std::string_view Placement() const = 0;
    virtual void ShowReward(const std::string& compactReward) = 0;

    // These two make a button pay the reward, reporting it as income at `place`.
    void PayOnClick(CustomButton& button, std::string_view place);
    void PayAfterAd(CustomButton& button, float coefficient, std::string_view place);
    // Makes a button close the window without paying.
    void CloseOnClick(CustomButton& button);

private:
    void DisableButtons() const;
    void Claim(CustomButton& button, float amount, std::string_view place);

    float reward = 0.f;
    ClaimGate gate;

    AUTHORED(CoinRewardWindow, BaseWindow);
};

}  // namespace game
