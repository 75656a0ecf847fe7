/*
 * Connects small settings controls to the services behind them: clicks go to the haptics switch or
 * the publisher's controller, and the version label is filled in once at start.
 */
#include "interface/settings/settings_widgets.h"

#include "core/haptics/haptics_manager.h"
#include "engine/ui/ui.h"
#include "interface/widgets/buttons/change_image_button_component.h"
#include "publisher/facade/quor_kit_controller.h"

namespace game {

REGISTER(HapticSettingsButton);
REGISTER(GDPRSettingsButton);
REGISTER(SupportButton);
REGISTER(VersionText);

void HapticSettingsButton::OnCreate() {
    // Choosing here also keeps the image component from applying its own default if it is created
    // later.
    Handle(Owner().GetComponent<ChangeImageButtonComponent>())->ChangeImage(HapticsManager::IsHapticEnable());
    Handle(Owner().GetComponent<Button>())->OnClick.Add(this, [] {
        // The image flips in a click handler of its own, so only the setting changes here.
        HapticsManager::SetIsHapticEnable(!HapticsManager::IsHapticEnable());
    });
}

void GDPRSettingsButton::OnCreate() {
    Handle(Owner().GetComponent<Button>())->OnClick.Add(this, &QuorKitController::RevokeGdprConsent);
}

void SupportButton::OnCreate() {
    // The base applies isLockedOnStart.
    CustomButton::OnCreate();
    OnClick().Add(this, &QuorKitController::OpenSupport);
}

void VersionText::OnStart() {
    versionText->SetText(QuorKitController::QuorKitVersion());
}

}  // namespace game
