/*
 * Sizes the settings panel to the rows that apply, and opens it from a separate button. Opening
 * shows the coin bar, requests the overlay camera and then shows the window, whose hidden callback
 * gives the camera back. The button's own destruction gives it back too, which covers the case
 * where that callback no longer reaches it.
 */
#include "interface/settings/settings_window.h"

#include "core/camera/object_over_ui_camera_controller.h"
#include "core/config/ab_test_controller.h"
#include "engine/ui/ui.h"
#include "interface/widgets/buttons/custom_button.h"
#include "interface/windows/window_manager.h"
#include "publisher/facade/quor_kit_controller.h"

namespace game {

REGISTER(SettingsWindow);
REGISTER(SettingsButton);

void SettingsWindow::OnCreate() {
    const bool hasAudio = AbTestController::IsAudioAvailable();
    const bool hasConsent = QuorKitController::IsNeedShowGdpr();
    for (const auto& row : audioObjects) row->SetActive(hasAudio);
    withDrawConsentObject->SetActive(hasConsent);
    // With two audio objects, consent needed and an offset of 80, three rows add 240 to the
    // panel's height.
    const size_t buttonsCount = (hasAudio ? audioObjects.size() : 0) + (hasConsent ? 1 : 0);
    backgroundUiRect->SetSizeDelta(defaultSizeDelta + Vector2(0.f, buttonsOffset * static_cast<float>(buttonsCount)));

    versionText->SetText(QuorKitController::QuorKitVersion());
    withDrawConsentButton->OnClick.Add(this, &QuorKitController::RevokeGdprConsent);
    closeButton->OnClick().Add(this, &SettingsWindow::CloseButton_OnClick);
}

void SettingsWindow::CloseButton_OnClick() {
    // Locked first, so that a second click cannot start another hide while the window closes.
    closeButton->Lock(true);
    Hide();
}

void SettingsButton::OnCreate() {
    customButton->OnClick().Add(this, &SettingsButton::Open);
}

void SettingsButton::Open() {
    WindowManager& windows = WindowManager::Instance();
    windows.ShowValueBar(WindowManager::COIN_BAR_INDEX);
    RequestOverlayCamera(true);
    const auto info = std::make_shared<BaseWindowInfo>();
    // WhileAlive, because the button may be destroyed before the window has gone.
    info->onHided = WhileAlive([this](bool) { RequestOverlayCamera(false); });
    windows.ShowWindow(WindowType::SettingsWindow, info);
}

void SettingsButton::RequestOverlayCamera(bool isNeeded) {
    // OnDestroy comes through here as well, when there may be no controller to call.
    if (ObjectOverUICameraController::IsInstanceExist())
        ObjectOverUICameraController::Instance().EnabledCamera(isNeeded, this);
}

}  // namespace game
