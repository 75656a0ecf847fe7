#pragma once

#include "core/game.h"

namespace game {

// Hangs its rect from another point of its parent while the screen is wider than it is tall, and where it was
// authored while it is not, also as the window is resized.
class LandscapePlacement : public Component {
private:
    void OnCreate() override;
    void Place();

    Vector2 anchor{0.5f};  // a point of the parent, in fractions of it
    Vector2 position{0.f};

    Vector2 portraitAnchor{0.5f};  // as authored on the rect
    Vector2 portraitPosition{0.f};

    AUTHORED(LandscapePlacement, Component, anchor, position);
};

}  // namespace game
