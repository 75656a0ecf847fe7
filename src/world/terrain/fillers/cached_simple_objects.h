#pragma once

#include "core/game.h"
#include "world/terrain/fillers/cached_objects_controller.h"

namespace game {

class PhysicsObject;

// Fills a tile with plain props and with physics objects.
class CachedSimpleObjects : public CachedObjectsController {
public:
    struct CachedSimpleObjectsData {
        Handle<SceneObject> plainTemplate;
        Handle<PhysicsObject> physicsTemplate;  // used when there is no plain one
        std::vector<Location> positionInfo;

        RECORD(Keyed("template", plainTemplate), physicsTemplate, positionInfo);
    };

    void Validate(Faults& faults) const override;

private:
    void FillCollections(GroundChunk& tile) override;

    std::vector<CachedSimpleObjectsData> cachedObjects;

    AUTHORED(CachedSimpleObjects, CachedObjectsController, cachedObjects);
};

}  // namespace game
