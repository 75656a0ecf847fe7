#pragma once

#include "engine/ui/ui_element.h"

namespace engine {

// Hides what its object and all below it draw outside its rect, also from touches. The rect must not be rotated.
class RectClip final : public UiElement {
    AUTHORED(RectClip, UiElement);
};

}  // namespace engine
