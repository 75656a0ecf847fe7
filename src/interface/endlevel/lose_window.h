#pragma once

#include "core/game.h"
#include "interface/endlevel/claim_gate.h"
#include "interface/windows/base_window.h"

namespace engine {
class Label;
class UiImage;
class UiRect;
}  // namespace engine

namespace game {

class CustomButton;

// Counts down to a restart, and offers a revival for a rewarded ad. The choice is left with the game manager.
class LoseWindow : public BaseWindow {
public:
    void Show(std::shared_ptr<BaseWindowInfo> screenInfo) override;

private:
    void ShowTimeLeft(float fraction);
    void TapToRestartButton_OnClick();
    void ReviveButton_OnClick();
    void Close(bool isNeedRevive);

    Handle<CustomButton> reviveButton;
    Handle<CustomButton> tapToRestartButton;
    int timeForRestart = 0;  // seconds
    Handle<Label> timerText;
    Handle<UiRect> circleUiRect;
    Handle<UiImage> circleFillImage;
    Curve curveForTimer = Curve::Linear();

    ClaimGate claimGate;
    Vector3 circleEulerAngles;

    AUTHORED(LoseWindow, BaseWindow, reviveButton, tapToRestartButton, timeForRestart, timerText, circleUiRect,
             circleFillImage, curveForTimer);
};

}  // namespace game
