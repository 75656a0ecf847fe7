// The small parts of the settings window. Each button works with the Button on its own object.
#pragma once

#include "interface/widgets/buttons/custom_button.h"

namespace engine {
class Label;
}

namespace game {

// Switches vibration. The ChangeImageButtonComponent beside it shows its first image while that is on.
class HapticSettingsButton : public Component {
    void OnCreate() override;

    AUTHORED(HapticSettingsButton, Component);
};

// Withdraws the player's consent, for a button outside the settings window, which binds its own.
class GDPRSettingsButton : public Component {
    void OnCreate() override;

    AUTHORED(GDPRSettingsButton, Component);
};

// Opens the publisher's support page.
class SupportButton : public CustomButton {
    void OnCreate() override;

    AUTHORED(SupportButton, CustomButton);
};

class VersionText : public Component {
    void OnStart() override;

    Handle<Label> versionText;

    AUTHORED(VersionText, Component, versionText);
};

}  // namespace game
