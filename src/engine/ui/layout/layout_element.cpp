/*
 * Stores a new preferred height before it asks for the layout.
 */
#include "engine/ui/layout/layout_element.h"

namespace engine {

REGISTER(LayoutElement);

void LayoutElement::SetPreferredHeight(std::optional<float> value) {
    preferredHeight = value;
    RequestLayout();
}

}  // namespace engine
