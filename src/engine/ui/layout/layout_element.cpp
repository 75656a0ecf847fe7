#include "engine/ui/layout/layout_element.h"

namespace engine {

REGISTER(LayoutElement);

void LayoutElement::SetPreferredWidth(std::optional<float> value) {
    preferredWidth = value;
    RequestLayout();
}

void LayoutElement::SetPreferredHeight(std::optional<float> value) {
    preferredHeight = value;
    RequestLayout();
}

}  // namespace engine
