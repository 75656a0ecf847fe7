/*
 * Moves a list of graphics between the colour that each had when it was added and a faded look
 * chosen by the mode. The tweens and the waiting sequence all carry this component as their id, so
 * a new Show cancels what an earlier one left running.
 */
#include "interface/widgets/fades/fade_out_ui.h"

#include "engine/ui/ui.h"
#include "interface/animation/after_all.h"

namespace game {

REGISTER(FadeOutUi);

void FadeOutUi::Add(Graphic& graphic) {
    fadingGraphics.push_back({graphic, graphic.GetColor()});
}

void FadeOutUi::Show(Action callback) {
    Tweens::Kill(this);
    // Destroyed graphics go first, because the count given to AfterAll must equal the number of
    // tweens started below.
    std::erase_if(fadingGraphics, [](const FadingGraphic& entry) { return !entry.graphic; });
    const Action oneIsLit = AfterAll(fadingGraphics.size(), [this, callback = std::move(callback)] {
        if (callback) callback();
        Tweens::Sequence(this).Interval(delayBeforeHide).Call([this] { Hide(false); });
    });
    for (const FadingGraphic& entry : fadingGraphics) {
        UiTweens::Tint(*entry.graphic, entry.initialColor, showDuration).Id(this).OnComplete(oneIsLit);
    }
}

void FadeOutUi::Hide(bool isImmediate) {
    for (const FadingGraphic& entry : fadingGraphics) {
        if (!entry.graphic) continue;
        if (isImmediate) {
            entry.HideImmediately(HiddenColor(entry));
        } else {
            UiTweens::Tint(*entry.graphic, HiddenColor(entry), hideDuration).Id(this);
        }
    }
}

void FadeOutUi::FadingGraphic::HideImmediately(Color color) const {
    graphic->SetColor(color);
}

Color FadeOutUi::HiddenColor(const FadingGraphic& entry) const {
    // With mode None the hidden colour is the initial one, so hiding leaves a lit graphic as it
    // is.
    if (fadingMode == FadingMode::Color) return fadedColor;
    return fadingMode == FadingMode::Alpha ? entry.initialColor.WithAlpha(fadedAlpha) : entry.initialColor;
}

}  // namespace game
