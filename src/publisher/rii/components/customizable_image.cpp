/*
 * Applies a block's tint, aspect setting and picture to the target image, and does nothing when
 * the image or that part of the block is absent.
 */
#include "publisher/rii/components/customizable_image.h"

#include "publisher/rii/components/rii_customization_utils.h"

namespace game {

REGISTER(CustomizableImage);

void CustomizableImage::ApplyInternal(const RCRiiBlockConfigDTO& config) {
    if (!targetImage || !config.image) return;
    RiiCustomizationUtils::ApplyColor(targetImage, config.image->tint_color);
    // An absent value keeps the present setting.
    if (config.image->preserve_aspect) targetImage->SetKeepAspect(*config.image->preserve_aspect);
    RiiCustomizationUtils::ApplyImage(targetImage, config.image->image_url,
                                      RiiCustomizationUtils::OnFailure::ClearSprite);
}

}  // namespace game
