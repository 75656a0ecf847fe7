/*
 * Stores the chunk, the level and its player for derived systems; level.player is read once,
 * during Initialize.
 */
#include "core/level/systems/base_level_component_system.h"

#include "core/level/level.h"
#include "world/chunks/creature_chunk.h"

namespace game {

REGISTER(BaseLevelComponentSystem);

void BaseLevelComponentSystem::Initialize(CreatureChunk& chunk, Level& level) {
    creatureChunk = chunk;
    currentLevel = level;
    player = level.player;
}

}  // namespace game
