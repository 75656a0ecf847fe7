/*
 * Applies the look settings of a block to the owner and exports them again. ExportConfig fills in
 * the look alone, and overrides add their own part to it.
 */
#include "publisher/rii/components/customizable_component.h"

#include "publisher/rii/components/rii_customization_utils.h"
#include "publisher/rii/components/rii_look_export.h"

namespace game {

void CustomizableComponent::ApplyCommon(const RCRiiBlockConfigDTO& config) {
    RiiCustomizationUtils::ApplyLook(Owner(), config);
}

RCRiiBlockConfigDTO CustomizableComponent::ExportConfig() const {
    return {ExportLook(Owner())};
}

}  // namespace game
