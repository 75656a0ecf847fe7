#pragma once

#include "core/game.h"

namespace game {

// Scales the model of its object to fit a box along its own axes, and centres it over its parent's origin.
// Creatures are modelled at the sizes of their own worlds, and all have to fit the same slot.
class ModelFit : public Component {
public:
    void Validate(Faults& faults) const override;

private:
    void OnCreate() override;

    Vector3 size = ONE;

    AUTHORED(ModelFit, Component, size);
};

}  // namespace game
