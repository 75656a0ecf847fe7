#pragma once

#include "core/game.h"

namespace engine {
class Graphic;
}

namespace game {

// Graphics that rest faded, and on request light up for a moment.
class FadeOutUi : public Component {
public:
    // What a graphic looks like at rest.
    enum class FadingMode { None, Color, Alpha };

    struct FadingGraphic {
        Handle<Graphic> graphic;
        Color initialColor;

        void HideImmediately(Color color) const;

        RECORD(graphic, initialColor);
    };

    // Its present colour becomes its lit one.
    void Add(Graphic& graphic);
    // Lights up, runs the callback, and fades out again after the delay. Nothing happens without graphics.
    void Show(Action callback = {});
    void Hide(bool isImmediate);

    FadingMode Mode() const { return fadingMode; }
    void SetMode(FadingMode mode) { fadingMode = mode; }

private:
    Color HiddenColor(const FadingGraphic& entry) const;

    float delayBeforeHide = 0.f;
    float hideDuration = 0.f;
    float showDuration = 0.f;
    FadingMode fadingMode = FadingMode::None;
    Color fadedColor;
    float fadedAlpha = 0.f;
    std::vector<FadingGraphic> fadingGraphics;

    AUTHORED(FadeOutUi, Component, delayBeforeHide, hideDuration, showDuration, fadingMode, fadedColor, fadedAlpha,
             fadingGraphics);
};

}  // namespace game
