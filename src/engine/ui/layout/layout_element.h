#pragma once

#include <optional>

#include "engine/ui/ui_element.h"

namespace engine {

// Overrides what its object asks of a layout group or a size fitter.
class LayoutElement final : public UiElement {
public:
    std::optional<float> PreferredSize(int axis) const { return axis == 0 ? preferredWidth : preferredHeight; }
    void SetPreferredHeight(std::optional<float> value);
    float Flexible() const { return flexible; }
    bool IsIgnored() const { return ignore; }

private:
    std::optional<float> preferredWidth;
    std::optional<float> preferredHeight;
    float flexible = 0;   // its share of the room that is left over along the line
    bool ignore = false;  // the group leaves this child alone

    AUTHORED(LayoutElement, UiElement, preferredWidth, preferredHeight, flexible, ignore);
};

}  // namespace engine
