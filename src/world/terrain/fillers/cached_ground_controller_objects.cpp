/*
 * Places each stored ground controller at each of its poses, then lists on the tile both the
 * controller and the enemies it holds.
 */
#include "world/terrain/fillers/cached_ground_controller_objects.h"

#include "core/extensions/extensions.h"
#include "world/controllers/base_ground_controller.h"
#include "world/terrain/ground_chunk.h"

namespace game {

REGISTER(CachedGroundControllerObjects);

void CachedGroundControllerObjects::FillCollections(GroundChunk& tile) {
    for (const CachedGrounControllerObjectsData& entry : cachedObjects) {
        for (const Location& pose : entry.positionInfo) {
            BaseGroundController& controller = Place(*entry.baseGroundController, pose, Owner());
            tile.GroundControllers().emplace_back(controller);
            // These come from the controller that was just placed, not from the stored template.
            Extensions::AddRange(tile.PlacedEnemies(), controller.EnemyCreatureInside());
        }
    }
}

}  // namespace game
