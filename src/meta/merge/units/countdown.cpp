/*
 * Turns the time left of a wait into a share and a label.
 */
#include "meta/merge/units/countdown.h"

#include "core/extensions/strings.h"
#include "engine/ui/ui.h"

namespace game {

float Countdown::CompletePercent() const {
    if (totalSeconds <= 0) return 1.f;
    // With 60 seconds in all and 15 left, this gives 0.75.
    return Clamp01(1.f - static_cast<float>(LeftSeconds()) / static_cast<float>(totalSeconds));
}

void CountdownDisplay::Show(const Countdown& countdown) {
    // The text is rebuilt only when the whole second changes. The initial -1 lets the first call
    // through.
    if (!timer || countdown.LeftSeconds() == shownSeconds) return;
    shownSeconds = countdown.LeftSeconds();
    timer->SetText(Extensions::ToTotalMMSS(countdown.Left()));
}

void CountdownDisplay::Hide() const {
    if (timer) timer->Owner().SetActive(false);
    if (timerImage) timerImage->Owner().SetActive(false);
}

}  // namespace game
