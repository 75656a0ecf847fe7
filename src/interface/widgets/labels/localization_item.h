#pragma once

#include "core/game.h"

namespace engine {
class Label;
}

namespace game {

// Gives a label, on a canvas or in the world, the localised text of a key when it is created.
// Without a key the label keeps its text.
class LocalizationItemRichText : public Component {
public:
    static constexpr int CALL_ORDER = -10;  // before a window measures its labels or fills in its own texts

    void Validate(Faults& faults) const override;

protected:
    void OnCreate() override;

    Handle<Label> text;  // when left out: the label on this object

private:
    std::string key;

    AUTHORED(LocalizationItemRichText, Component, text, key);
};

// The same, and lets a label of a fixed font size shrink so that a longer translation still fits.
class UiLocalizationItemText : public LocalizationItemRichText {
    static constexpr float SMALLEST_FONT_SIZE = 4.f;

    void OnCreate() override;

    AUTHORED(UiLocalizationItemText, LocalizationItemRichText);
};

}  // namespace game
