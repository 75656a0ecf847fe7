/*
 * Swaps two image objects by activating one and deactivating the other, at each click or on
 * request.
 */
#include "interface/widgets/buttons/change_image_button_component.h"

#include "engine/ui/ui.h"

namespace game {

REGISTER(ChangeImageButtonComponent);

void ChangeImageButtonComponent::OnCreate() {
    Handle(Owner().GetComponent<Button>())->OnClick.Add(this, [this] { ChangeImage(); });
    // An image chosen before creation, as HapticSettingsButton may do, is kept.
    if (!isImageSelected) ChangeImage(isFirstImage);
}

void ChangeImageButtonComponent::ChangeImage(bool useFirstImage) {
    firstImage->Owner().SetActive(useFirstImage);
    secondImage->Owner().SetActive(!useFirstImage);
    isImageSelected = true;
}

void ChangeImageButtonComponent::ChangeImage() {
    // The first image's own active flag is the state, so an inactive parent does not matter.
    ChangeImage(!firstImage->Owner().IsActiveSelf());
}

}  // namespace game
