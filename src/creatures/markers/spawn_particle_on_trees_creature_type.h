#pragma once

#include "core/game.h"
#include "creatures/markers/base_creature_type.h"

namespace game {

// Trees shed particles when this creature passes.
class SpawnParticleOnTreesCreatureType : public BaseCreatureType {
    AUTHORED(SpawnParticleOnTreesCreatureType, BaseCreatureType);
};

}  // namespace game
