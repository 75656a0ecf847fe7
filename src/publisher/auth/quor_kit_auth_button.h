#pragma once

#include "core/game.h"
#include "engine/ui/ui.h"

namespace game {

// Signs the player in to the publisher's account, or opens their profile. It shows only while the remote configuration
// offers accounts.
class QuorKitAuthButton : public Component {
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void RefreshState();

    Handle<Button> loginButton;
    Handle<Button> profileButton;

    AUTHORED(QuorKitAuthButton, Component, loginButton, profileButton);
};

}  // namespace game
