#pragma once

#include "core/game.h"
#include "world/terrain/fillers/cached_objects_controller.h"

namespace engine {
class Spline;
}

namespace game {

// Fills a tile with splines, and gives them to the enemies of its generation points.
class CachedSplineComputer : public CachedObjectsController {
public:
    // In the spline's own space.
    struct SplineInfo {
        std::vector<Vector3> pointPosition;
        std::vector<Vector3> pointNormal;

        RECORD(pointPosition, pointNormal);
    };

    // The four lists are parallel, with one element for each spline.
    struct CachedSplineComputerData {
        Handle<Spline> splineTemplate;
        std::vector<Handle<SceneObject>> parent;
        std::vector<Location> positionInfo;
        std::vector<Vector2Int> multiplyEnemyCreatureIndex;  // generation point and variant; no point when below 0
        std::vector<SplineInfo> splineInfo;

        RECORD(Keyed("template", splineTemplate), parent, positionInfo, multiplyEnemyCreatureIndex, splineInfo);
    };

    void Validate(Faults& faults) const override;

private:
    void FillCollections(GroundChunk& tile) override;

    std::vector<CachedSplineComputerData> cachedObjects;

    AUTHORED(CachedSplineComputer, CachedObjectsController, cachedObjects);
};

}  // namespace game
