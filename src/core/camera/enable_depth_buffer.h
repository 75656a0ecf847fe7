#pragma once

#include "core/game.h"

namespace game {

// Switches the depth effect of the camera on its object.
class EnableDepthBuffer : public Component {
    void OnEnable() override;

    bool RenderDepth = true;

    AUTHORED(EnableDepthBuffer, Component, RenderDepth);
};

}  // namespace game
