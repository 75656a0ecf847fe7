#pragma once

#include "core/game.h"

namespace game {

// The base of what the player carries.
class ObjectInArm : public Component {
    AUTHORED(ObjectInArm, Component);
};

}  // namespace game
