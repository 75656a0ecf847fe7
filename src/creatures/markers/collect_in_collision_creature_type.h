#pragma once

#include "core/game.h"
#include "creatures/markers/base_creature_type.h"

namespace game {

// Something to pick up: a touch damages both sides, whatever the level's rule.
class CollectInCollisionCreatureType : public BaseCreatureType {
    AUTHORED(CollectInCollisionCreatureType, BaseCreatureType);
};

}  // namespace game
