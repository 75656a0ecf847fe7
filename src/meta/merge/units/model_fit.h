#pragma once

#include "core/game.h"

namespace game {

// Scales and centres the model of its object so that, turned as it is, it stands inside a box on its parent's origin.
// Creatures are modelled at the sizes of their own worlds, and all have to fit the same slot.
class ModelFit : public Component {
    void OnCreate() override;

    Vector3 size = ONE;

    AUTHORED(ModelFit, Component, size);
};

}  // namespace game
