#pragma once

#include <recastnavigation/DetourNavMeshQuery.h>

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "engine/navigation/navigation_surface.h"
#include "engine/navigation/tile_builder.h"

namespace engine {

// The tiles that are built, and the queue of those that are out of date. A tile stays in use until it is replaced.
class NavigationMesh {
public:
    struct Place {
        dtPolyRef polygon = 0;
        Vector3 point{0};
    };

    explicit NavigationMesh(const NavigationSettings& settings);

    void FindChanges(Vector3 focus);
    void BuildNextTile();
    bool FinishTilesWithin(Vector3 point, float radius);  // true when any was waiting

    std::optional<Place> Nearest(Vector3 point, float radius) const;
    dtNavMesh& Polygons() { return polygons; }

private:
    void BuildTile(NavigationTile tile);
    void RemoveTile(NavigationTile tile);
    float DistanceTo(NavigationTile tile, Vector3 point) const;

    float reach;
    TileBuilder builder;
    dtNavMesh polygons;
    dtNavMeshQuery query;
    dtQueryFilter anyPolygon;
    std::map<NavigationTile, std::uint64_t> fingerprints;  // of the colliders that each tile was built from
    std::vector<NavigationTile> waiting;                   // the nearest to the focus last
};

}  // namespace engine
