#pragma once

#include "publisher/rii/components/customizable_component.h"

namespace game {

// A picture of an offer's view. One that fails to load is cleared.
class CustomizableImage : public CustomizableComponent {
    void ApplyInternal(const RCRiiBlockConfigDTO& config) override;

    Handle<UiImage> targetImage;

    AUTHORED(CustomizableImage, CustomizableComponent, targetImage);
};

}  // namespace game
