#pragma once

#include "core/game.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

// A button with an amount on it.
class ClaimButton : public Component {
public:
    Button& GetButton() const;
    void SetText(std::string_view text);

private:
    Handle<Button> button;
    Handle<Label> buttonText;

    AUTHORED(ClaimButton, Component, button, buttonText);
};

}  // namespace game
