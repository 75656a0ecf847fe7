#pragma once

#include "core/game.h"
#include "creatures/markers/base_creature_type.h"

namespace game {

// The player attacks this enemy again and again while it touches it.
class AnimatePlayerForDamageCreatureType : public BaseCreatureType {
    AUTHORED(AnimatePlayerForDamageCreatureType, BaseCreatureType);
};

}  // namespace game
