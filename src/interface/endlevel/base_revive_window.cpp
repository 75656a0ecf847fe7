/*
 * Runs a countdown against the rewarded ad, with one gate deciding between them. Restart, by
 * button or by timeout, and a successful ad each try to close the gate, and only the first one
 * raises its event and hides the window. The restart button is held back for a while after the
 * window is enabled.
 */
#include "interface/endlevel/base_revive_window.h"

#include "engine/ui/ui.h"

namespace game {

REGISTER(BaseReviveWindow);

void BaseReviveWindow::OnEnable() {
    restartButton->SetEnabled(false);
    Tweens::Sequence(this).Interval(RESTART_OFFER_DELAY).Call([this] { OfferRestart(); });
}

void BaseReviveWindow::OnStart() {
    restartButton->OnClick.Add(this, &BaseReviveWindow::Restart);
    continueButton->OnClick.Add(this, &BaseReviveWindow::Continue);
    continueCircleButton->OnClick.Add(this, &BaseReviveWindow::Continue);
}

void BaseReviveWindow::Show(std::shared_ptr<BaseWindowInfo> screenInfo) {
    BaseWindow::Show(std::move(screenInfo));
    if (const auto* info = InfoAs<ReviveWindowInfo>()) {
        // The fraction is cut, not rounded: 0.456 shows as 45.
        percentText->SetText(Format(percentText->Text(), TruncateToInt(info->percent * 100.f)));
    }
    ShowTimeLeft(1.f);
    // Runs in real time, so a paused or slowed game does not hold it up.
    Tweens::Value(this, 1.f, 0.f, timerTime, [this](float fraction) { ShowTimeLeft(fraction); })
        .Ease(Easing::Linear)
        .IgnoreTimeScale()
        .OnComplete([this] { Restart(); });
}

void BaseReviveWindow::OfferRestart() {
    restartButton->SetEnabled(true);
    restartButton->Owner().SetActive(true);
    UiTweens::Fade(*restartText, restartTextAlfa, RESTART_FADE_TIME).Id(this);
}

void BaseReviveWindow::ShowTimeLeft(float fraction) {
    timerImage->SetFillAmount(fraction);
    timerShadowImage->SetFillAmount(fraction);
    timerText->SetText(std::to_string(TruncateToInt(timerTime * fraction)));
}

void BaseReviveWindow::Restart() {
    // The timer may still run out after a revival; the closed gate then makes this call do
    // nothing.
    if (!claimGate.Close()) return;
    OnRestart.Raise();
    Hide();
}

void BaseReviveWindow::RewardClosed(bool isSuccess) {
    // A failed ad must not close the gate, so success is tested first and a restart stays
    // possible.
    if (!isSuccess || !claimGate.Close()) return;
    OnReborn.Raise();
    continueButton->SetEnabled(false);
    continueCircleButton->SetEnabled(false);
    Hide();
}

}  // namespace game
