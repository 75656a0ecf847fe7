/*
 * Places plain props and physics objects under the filler's own object, one for each authored
 * pose. When an entry has both templates, the plain one wins.
 */
#include "world/terrain/fillers/cached_simple_objects.h"

#include "world/props/physics_object.h"
#include "world/terrain/ground_chunk.h"

namespace game {

REGISTER(CachedSimpleObjects);

void CachedSimpleObjects::FillCollections(GroundChunk& tile) {
    for (const CachedSimpleObjectsData& entry : cachedObjects) {
        for (const Location& pose : entry.positionInfo) {
            if (entry.plainTemplate) {
                Place(*entry.plainTemplate, pose, Owner());
            } else {
                // The tile collected its physics objects when it was created, before fillers ran,
                // so EnableGroundPhysics() reaches this one only through the list.
                tile.PhysicsObjects().emplace_back(Place(*entry.physicsTemplate, pose, Owner()));
            }
        }
    }
}

void CachedSimpleObjects::Validate(Faults& faults) const {
    for (const CachedSimpleObjectsData& entry : cachedObjects) {
        faults.Require(entry.plainTemplate || entry.physicsTemplate,
                       "each entry needs a template or a physicsTemplate");
    }
}

}  // namespace game
