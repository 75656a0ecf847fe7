#pragma once

#include "core/game.h"

namespace game {

// Scales its object by how much taller the screen is than the one it was authored for.
class ObjectScalerByResolution : public Component {
    void OnCreate() override;

    Vector2 normalResolution{1080.f, 1920.f};

    AUTHORED(ObjectScalerByResolution, Component, normalResolution);
};

}  // namespace game
