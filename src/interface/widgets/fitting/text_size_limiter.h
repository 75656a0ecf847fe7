#pragma once

#include "core/game.h"

namespace engine {
class Label;
class SizeFitter;
}  // namespace engine

namespace game {

// Lets a short label be as wide as its text, up to a length from which the text shrinks instead.
class TextSizeLimiter : public Component {
public:
    // Sizes the label for the text, without setting the text.
    void SetTextSize(std::string_view text);

private:
    Handle<Label> textField;
    Handle<SizeFitter> contentSizeFitter;
    int maxStringLength = 5;
    float maxWidth = 145.f;
    float textSize = 60.f;

    AUTHORED(TextSizeLimiter, Component, textField, contentSizeFitter, maxStringLength, maxWidth, textSize);
};

}  // namespace game
