#pragma once

#include "core/game.h"

namespace game {

// Spans its object between two others, like a tongue or a rope. The model is one unit long, from its origin along z.
class StretchBetween : public Component {
    void OnLateUpdate() override;

    Handle<SceneObject> from;
    Handle<SceneObject> to;

    AUTHORED(StretchBetween, Component, from, to);
};

}  // namespace game
