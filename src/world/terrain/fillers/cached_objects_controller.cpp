/*
 * Runs a filler that is switched on, looking for its tile among its parents when none is set.
 */
#include "world/terrain/fillers/cached_objects_controller.h"

#include "world/terrain/ground_chunk.h"

namespace game {

REGISTER(CacheControllerHelper);

void CachedObjectsController::Initialize() {
    if (!isNeedCreate) return;
    if (!groundChunk) groundChunk = Owner().GetComponentInParent<GroundChunk>();
    FillCollections(*groundChunk);
}

}  // namespace game
