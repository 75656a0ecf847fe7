/*
 * Runs a countdown that ends in a restart or a revival: the timer and both buttons go through
 * claimGate, and the one that gets through calls Close, which leaves the choice in
 * GameManager::IsNeedRevive and hides the window.
 */
#include "interface/endlevel/lose_window.h"

#include "core/flow/game_manager.h"
#include "engine/ui/ui.h"
#include "interface/widgets/buttons/custom_button.h"
#include "publisher/facade/placements.h"

namespace game {

REGISTER(LoseWindow);

void LoseWindow::Show(std::shared_ptr<BaseWindowInfo> screenInfo) {
    BaseWindow::Show(std::move(screenInfo));
    tapToRestartButton->OnClick().Add(this, &LoseWindow::TapToRestartButton_OnClick);
    reviveButton->OnClick().Add(this, &LoseWindow::ReviveButton_OnClick);
    circleEulerAngles = circleUiRect->Owner().LocalEulerAngles();
    ShowTimeLeft(1.f);
    Tweens::Value(this, 1.f, 0.f, static_cast<float>(timeForRestart),
                  [this](float fraction) { ShowTimeLeft(fraction); })
        .Ease(curveForTimer)
        .OnComplete([this] {
            // The gate's answer keeps a timer that runs out after a claim from replacing a chosen
            // revival with false.
            if (claimGate.Close()) Close(false);
        });
}

// With timeForRestart 10 and fraction 0.25, the text is 2 (2.5 truncated), z is -270 degrees and
// the fill is 0.25.
void LoseWindow::ShowTimeLeft(float fraction) {
    timerText->SetText(std::to_string(TruncateToInt(static_cast<float>(timeForRestart) * fraction)));
    circleUiRect->Owner().SetLocalEulerAngles({circleEulerAngles.x, circleEulerAngles.y, (1.f - fraction) * -360.f});
    circleFillImage->SetFillAmount(fraction);
}

void LoseWindow::TapToRestartButton_OnClick() {
    if (claimGate.TryClaim()) Close(false);
}

void LoseWindow::ReviveButton_OnClick() {
    claimGate.ClaimThroughAd(AD_REWARDED_REVIVE, [this] { Close(true); });
}

void LoseWindow::Close(bool isNeedRevive) {
    reviveButton->Lock();
    tapToRestartButton->Lock();
    // Set before Hide, so that whatever the hiding sets off finds the choice.
    GameManager::IsNeedRevive = isNeedRevive;
    Hide();
}

}  // namespace game
