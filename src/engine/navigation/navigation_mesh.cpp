/*
 * Keeps a tiled Detour mesh up to date around a focus point. FindChanges compares a survey of each
 * tile in reach with the fingerprint from its last build and queues those that differ.
 * BuildNextTile and FinishTilesWithin empty that queue, one tile at a time or all near a point.
 * Fingerprints change only when a tile is built or dropped, so a tile still waiting is found again
 * by the next FindChanges.
 */
#include "engine/navigation/navigation_mesh.h"

#include <algorithm>

#include "engine/diagnostics/log.h"

namespace engine {

NavigationMesh::NavigationMesh(const NavigationSettings& settings) : reach(settings.reach), builder(settings) {
    constexpr int MOST_TILES = 2048;
    constexpr int MOST_POLYGONS_IN_A_TILE = 1024;
    constexpr int SEARCH_NODES = 64;  // finding paths is the crowd's work
    const dtNavMeshParams layout{{TileBuilder::GRID_ORIGIN.x, 0, TileBuilder::GRID_ORIGIN.y},
                                 builder.TileSize(),
                                 builder.TileSize(),
                                 MOST_TILES,
                                 MOST_POLYGONS_IN_A_TILE};
    polygons.init(&layout);
    query.init(&polygons, SEARCH_NODES);
}

void NavigationMesh::FindChanges(Vector3 focus) {
    std::erase_if(fingerprints, [&](const auto& entry) {
        const bool isOutOfReach = DistanceTo(entry.first, focus) > reach;
        if (isOutOfReach) RemoveTile(entry.first);
        return isOutOfReach;
    });

    waiting.clear();
    const NavigationTile first = builder.TileAt(focus - reach);
    const NavigationTile last = builder.TileAt(focus + reach);
    for (int z = first.z; z <= last.z; ++z) {
        for (int x = first.x; x <= last.x; ++x) {
            if (DistanceTo({x, z}, focus) > reach) continue;
            const auto known = fingerprints.find({x, z});
            // A tile never built counts as 0, so one that surveys as 0 is not queued until
            // something changes there.
            if (builder.Survey({x, z}) != (known == fingerprints.end() ? 0 : known->second)) waiting.push_back({x, z});
        }
    }
    // Farthest first, so that the nearest is at the back, where BuildNextTile takes it cheaply.
    // The tile itself settles ties.
    std::ranges::sort(waiting, std::greater(),
                      [&](NavigationTile tile) { return std::pair(DistanceTo(tile, focus), tile); });
}

void NavigationMesh::BuildNextTile() {
    if (waiting.empty()) return;
    BuildTile(waiting.back());
    waiting.pop_back();
}

bool NavigationMesh::FinishTilesWithin(Vector3 point, float radius) {
    const auto finish = [&](NavigationTile tile) {
        const bool isNear = DistanceTo(tile, point) <= radius;
        if (isNear) BuildTile(tile);
        return isNear;
    };
    // The predicate builds each tile as it is erased, so the result tells whether the mesh has
    // changed.
    return std::erase_if(waiting, finish) > 0;
}

void NavigationMesh::BuildTile(NavigationTile tile) {
    RemoveTile(tile);
    // Surveyed again because things may have changed while the tile waited, and because
    // BuildSurveyed works from the latest survey. The fingerprint is kept even if no data comes
    // out, or the empty tile would be queued again and again.
    fingerprints[tile] = builder.Survey(tile);
    const std::span<unsigned char> data = builder.BuildSurveyed();
    if (data.empty()) return;
    // With this flag the mesh owns the data once it accepts the tile and frees it on removal; if
    // it refuses, the data is still ours to free.
    if (dtStatusFailed(polygons.addTile(data.data(), static_cast<int>(data.size()), DT_TILE_FREE_DATA, 0, nullptr))) {
        dtFree(data.data());
        Log::Error("The navigation mesh has no room for tile {}, {}: lower the surface's reach", tile.x, tile.z);
    }
}

void NavigationMesh::RemoveTile(NavigationTile tile) {
    if (const dtTileRef built = polygons.getTileRefAt(tile.x, tile.z, 0)) polygons.removeTile(built, nullptr, nullptr);
}

float NavigationMesh::DistanceTo(NavigationTile tile, Vector3 point) const {
    const Vector2 corner = builder.CornerOf(tile);
    const Vector2 flat(point.x, point.z);
    // Clamping gives the tile's closest point, so the distance is 0 inside it. Height plays no
    // part.
    return glm::distance(flat, glm::clamp(flat, corner, corner + builder.TileSize()));
}

std::optional<NavigationMesh::Place> NavigationMesh::Nearest(Vector3 point, float radius) const {
    const Vector3 extents(std::min(radius, reach));
    Place place;
    query.findNearestPoly(&point.x, &extents.x, &anyPolygon, &place.polygon, &place.point.x);
    // The search covers a box, whose corners lie farther away than radius, so the true distance is
    // checked too. Polygon 0 means nothing was found.
    if (place.polygon == 0 || glm::distance(place.point, point) > radius) return std::nullopt;
    return place;
}

}  // namespace engine
