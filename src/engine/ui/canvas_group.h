#pragma once

#include "engine/ui/ui_element.h"

namespace engine {

// Fades its object and all below it, or lets touches pass through them. Nested groups multiply.
class CanvasGroup final : public UiElement {
public:
    float alpha = 1;
    bool catchesTouches = true;

    AUTHORED(CanvasGroup, UiElement, alpha, catchesTouches);
};

}  // namespace engine
