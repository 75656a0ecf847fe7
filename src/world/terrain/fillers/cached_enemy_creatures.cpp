/*
 * Makes one enemy for each stored pose and adds them all to a single list of the tile.
 */
#include "world/terrain/fillers/cached_enemy_creatures.h"

#include "core/extensions/extensions.h"
#include "creatures/enemy/enemy_creature.h"
#include "world/terrain/ground_chunk.h"

namespace game {

REGISTER(CachedEnemyCreatures);

void CachedEnemyCreatures::FillCollections(GroundChunk& tile) {
    // Any fill type other than PlacedEnemies goes to the bonus list.
    Extensions::AddRange(fillType == FillTypes::PlacedEnemies ? tile.PlacedEnemies() : tile.BonusLevelEnemies(),
                         CreateEnemies());
}

std::vector<Handle<EnemyCreature>> CachedEnemyCreatures::CreateEnemies() {
    // Stays empty when there are no poses.
    std::vector<Handle<EnemyCreature>> enemies;
    for (const Location& pose : positionInfo) enemies.emplace_back(Place(*cachedEnemyTemplate, pose, Owner()));
    return enemies;
}

}  // namespace game
