#pragma once

#include "core/game.h"

namespace game {

// A marker on a creature that tells others how to treat it. Ask for one with Creature::TryGetCreatureType().
class BaseCreatureType : public Component {
    AUTHORED(BaseCreatureType, Component);
};

}  // namespace game
