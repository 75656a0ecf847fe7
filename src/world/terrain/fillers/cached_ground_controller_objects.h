#pragma once

#include "core/game.h"
#include "world/terrain/fillers/cached_objects_controller.h"

namespace game {

class BaseGroundController;

// Fills a tile with ground controllers, and with the enemies inside them.
class CachedGroundControllerObjects : public CachedObjectsController {
public:
    struct CachedGrounControllerObjectsData {
        Handle<BaseGroundController> baseGroundController;
        std::vector<Location> positionInfo;

        RECORD(baseGroundController, positionInfo);
    };

private:
    void FillCollections(GroundChunk& tile) override;

    std::vector<CachedGrounControllerObjectsData> cachedObjects;

    AUTHORED(CachedGroundControllerObjects, CachedObjectsController, cachedObjects);
};

}  // namespace game
