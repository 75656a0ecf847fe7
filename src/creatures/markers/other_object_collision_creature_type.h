#pragma once

#include "core/game.h"
#include "creatures/markers/base_creature_type.h"

namespace game {

// The player's touch starts a fight that the stronger side wins; anything else, such as a spear, simply hurts it.
class OtherObjectCollisionCreatureType : public BaseCreatureType {
    AUTHORED(OtherObjectCollisionCreatureType, BaseCreatureType);
};

}  // namespace game
