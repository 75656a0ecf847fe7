#pragma once

#include "core/game.h"

namespace engine {
class Button;
class Dropdown;
}  // namespace engine

namespace game {

// Lets a developer switch to another segment of the remote configuration.
class ChangeConfigVersion : public Component {
    void OnCreate() override;
    void ChangeVersion() const;

    Handle<Dropdown> versionDropdown;
    Handle<Button> changeVersionButton;
    int amountOfVersion = 4;

    std::vector<std::string> configVersions;

    AUTHORED(ChangeConfigVersion, Component, versionDropdown, changeVersionButton, amountOfVersion);
};

}  // namespace game
