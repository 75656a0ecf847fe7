#pragma once

#include "engine/ui/ui_element.h"

namespace engine {

// Keeps its rect at the size that its layout group, label or image prefers.
class SizeFitter final : public UiElement {
public:
    bool Fits(int axis) const { return axis == 0 ? width : height; }
    void SetFitsWidth(bool value);

private:
    bool width = false;
    bool height = false;

    AUTHORED(SizeFitter, UiElement, width, height);
};

}  // namespace engine
