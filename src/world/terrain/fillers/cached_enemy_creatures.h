/*
 * Pairs one enemy template with a list of poses, and sends the enemies made from them to the tile
 * list that the fill type selects.
 */
#pragma once

#include "core/game.h"
#include "world/terrain/fillers/cached_objects_controller.h"

namespace game {

class EnemyCreature;

// Fills a tile with enemies of one kind.
class CachedEnemyCreatures : public CachedObjectsController {
public:
    enum class FillTypes { PlacedEnemies, BonusLevelEnemies };

private:
    void FillCollections(GroundChunk& tile) override;
    std::vector<Handle<EnemyCreature>> CreateEnemies();

    Handle<EnemyCreature> cachedEnemyTemplate;
    // One enemy is made for each entry, in this order.
    std::vector<Location> positionInfo;
    FillTypes fillType = FillTypes::PlacedEnemies;

    AUTHORED(CachedEnemyCreatures, CachedObjectsController, cachedEnemyTemplate, positionInfo, fillType);
};

}  // namespace game
