#pragma once

#include "interface/windows/base_window.h"

namespace engine {
class Button;
class Label;
class UiRect;
}  // namespace engine

namespace game {

class CustomButton;

// The switches and the legal links. Its panel grows with the rows that apply to this player.
class SettingsWindow : public BaseWindow {
    void OnCreate() override;
    void CloseButton_OnClick();

    std::vector<Handle<SceneObject>> audioObjects;
    Handle<SceneObject> withDrawConsentObject;
    Handle<Button> withDrawConsentButton;
    Handle<UiRect> backgroundUiRect;
    float buttonsOffset = 0.f;  // the height of one optional row
    Handle<CustomButton> closeButton;
    Handle<Label> versionText;
    Vector2 defaultSizeDelta;  // of the panel without optional rows

    AUTHORED(SettingsWindow, BaseWindow, audioObjects, withDrawConsentObject, withDrawConsentButton, backgroundUiRect,
             buttonsOffset, closeButton, versionText, defaultSizeDelta);
};

// Opens the settings window over whatever scene it is in.
class SettingsButton : public Component {
    void OnCreate() override;
    void OnDestroy() override { RequestOverlayCamera(false); }
    void Open();
    void RequestOverlayCamera(bool isNeeded);

    Handle<CustomButton> customButton;

    AUTHORED(SettingsButton, Component, customButton);
};

}  // namespace game
