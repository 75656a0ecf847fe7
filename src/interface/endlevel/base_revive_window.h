#pragma once

#include "core/game.h"
#include "interface/endlevel/claim_gate.h"
#include "interface/windows/base_window.h"

namespace engine {
class Button;
class Label;
class UiImage;
}  // namespace engine

namespace game {

struct ReviveWindowInfo : BaseWindowInfo {
    float percent = 0.f;  // how far the player got, from 0 to 1
};

// The frame of a revive screen: a countdown that ends in a restart. Asking for the ad is left to a subclass.
class BaseReviveWindow : public BaseWindow {
public:
    static inline Event<> OnRestart;
    static inline Event<> OnReborn;

    void Show(std::shared_ptr<BaseWindowInfo> screenInfo) override;
    // Takes the result of the rewarded ad.
    void RewardClosed(bool isSuccess);

protected:
    void OnEnable() override;
    void OnStart() override;
    virtual void Continue() {}

private:
    static constexpr float RESTART_OFFER_DELAY = 1.6f;
    static constexpr float RESTART_FADE_TIME = 0.8f;

    void OfferRestart();
    void ShowTimeLeft(float fraction);
    void Restart();

    Handle<Button> restartButton;
    Handle<Label> restartText;
    float restartTextAlfa = 1.f;
    Handle<Button> continueButton;
    Handle<Button> continueCircleButton;
    Handle<Label> percentText;  // its text is the format
    Handle<Label> timerText;
    Handle<UiImage> timerImage;
    Handle<UiImage> timerShadowImage;
    float timerTime = 5.f;  // real seconds

    ClaimGate claimGate;

    AUTHORED(BaseReviveWindow, BaseWindow, restartButton, restartText, restartTextAlfa, continueButton,
             continueCircleButton, percentText, timerText, timerImage, timerShadowImage, timerTime);
};

}  // namespace game
