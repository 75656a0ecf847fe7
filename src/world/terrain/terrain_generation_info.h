#pragma once

#include "core/game.h"
#include "world/grid_window.h"

namespace game {

// How far the ground reaches around the player, in tiles.
struct TerrainGenerationInfo {
    Vector2Int viewDistance;          // to each side, and ahead
    int overridenYDownDistance = -1;  // behind, when above 0; otherwise as many as ahead
    bool isBuildingNavMesh = false;
    bool isOptimizedGeneration = false;  // the window leans forward: it moves on as the player passes a tile's centre

    int GetXDistance() const { return viewDistance.x; }
    int GetYDistance(bool isUp) const {
        return isUp || overridenYDownDistance <= 0 ? viewDistance.y : overridenYDownDistance;
    }
    GridWindow WindowAround(Vector2Int tile) const {
        return GridWindow::Around(tile, GetXDistance(), GetYDistance(false), GetYDistance(true));
    }
    void Validate(Faults& faults) const {
        faults.Require(viewDistance.x >= 1 && viewDistance.y >= 1, "viewDistance must be at least one tile each way");
    }

    RECORD(viewDistance, overridenYDownDistance, isBuildingNavMesh, isOptimizedGeneration);
};

}  // namespace game
