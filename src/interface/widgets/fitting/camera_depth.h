#pragma once

#include "core/game.h"

namespace game {

// Switches on the depth effect of the camera on its object.
class CameraDepth : public Component {
    void OnCreate() override;

    AUTHORED(CameraDepth, Component);
};

}  // namespace game
