/*
 * Works in two steps on one tile at a time. Survey gathers the bodiless colliders around the tile
 * and leaves their volumes, the tile and its bounds in members. BuildSurveyed reads those members,
 * so it must follow the Survey of the same tile while the colliders still exist. The build
 * rasterises triangles into a height field, blocks the cells inside convex shapes, then erodes,
 * outlines and triangulates what is left, and packs the polygons for Detour. A stage that fails or
 * leaves nothing ends the build with an empty span.
 */
#include "engine/navigation/tile_builder.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>

#include <algorithm>
#include <bit>
#include <memory>

#include "engine/physics/simulation/physics_world.h"

namespace engine {
namespace {

constexpr int TILE_CELLS = 32;  // small enough to be built well within a frame
constexpr float CELL_HEIGHT = 0.05f;
constexpr float HIGHEST_GROUND = 150;
constexpr int SMALLEST_ISLAND = 24;  // cells
constexpr int SMALLEST_UNMERGED_REGION = 400;
constexpr float OUTLINE_TOLERANCE = 1.1f;  // cells

// Rounds up, so that a height is never cut short: at 0.05 a cell, an agentHeight of 2 gives 40
// cells and a stepHeight of 0.4 gives 8.
int CellsIn(float length, float cell) {
    return static_cast<int>(std::ceil(length / cell));
}

// Mixes in the exact bits of the box's corners and of the first row of the rotation, so the
// slightest change to one of these numbers changes the result.
std::uint64_t FingerprintOf(const Volume& volume) {
    std::uint64_t hash = volume.Shape()->getShapeType();
    for (const btVector3& vector : {volume.Box().Mins(), volume.Box().Maxs(), volume.Pose().getBasis()[0]}) {
        for (int axis = 0; axis < 3; ++axis) {
            hash = std::rotl(hash ^ std::bit_cast<std::uint32_t>(vector[axis]), 23) * 0x9E3779B97F4A7C15;
        }
    }
    return hash;
}

}  // namespace

TileBuilder::TileBuilder(const NavigationSettings& settings)
    : settings(settings),
      radiusInCells(static_cast<int>(std::lround(settings.agentRadius / settings.cellSize))),
      heightInCells(CellsIn(settings.agentHeight, CELL_HEIGHT)),
      stepInCells(CellsIn(settings.stepHeight, CELL_HEIGHT)),
      borderInCells(radiusInCells + 3) {}

float TileBuilder::TileSize() const {
    return TILE_CELLS * settings.cellSize;
}

Vector2 TileBuilder::CornerOf(NavigationTile square) const {
    return GRID_ORIGIN + Vector2(square.x, square.z) * TileSize();
}

NavigationTile TileBuilder::TileAt(Vector3 point) const {
    // Rounding down rather than towards zero keeps tiles the same size on both sides of the
    // origin: a place of -0.2 is in tile -1, not 0.
    const Vector2 place = (Vector2(point.x, point.z) - GRID_ORIGIN) / TileSize();
    return {FloorToInt(place.x), FloorToInt(place.y)};
}

std::uint64_t TileBuilder::Survey(NavigationTile surveyed) {
    tile = surveyed;
    // The border lets erosion and outlines near the edge take account of what stands just outside
    // the tile. With the defaults, a radius of 0.5 rounds to 1 cell, which makes the border 4
    // cells or 1.6 units.
    const float border = static_cast<float>(borderInCells) * settings.cellSize;
    const Vector2 corner = CornerOf(tile);
    low = Vector3(corner.x - border, -HIGHEST_GROUND, corner.y - border);
    high = Vector3(corner.x + TileSize() + border, HIGHEST_GROUND, corner.y + TileSize() + border);
    const btDbvtVolume region = btDbvtVolume::FromMM(ToBullet(low), ToBullet(high));

    volumes.clear();
    std::uint64_t fingerprint = 0;
    float lowest = HIGHEST_GROUND;
    PhysicsWorld::Get().Query(region, settings.layers, Triggers::Ignore, [&](const ColliderProxy& proxy) {
        if (proxy.body || !Intersect(region, proxy.volume.Box())) return;
        volumes.push_back(&proxy.volume);
        // A sum does not depend on the order in which the query reports the colliders, and two
        // identical ones do not cancel out as they would with an exclusive or.
        fingerprint += FingerprintOf(proxy.volume);
        lowest = std::min(lowest, proxy.volume.Box().Mins().y());
    });
    // Round heights fall in the middle of a cell, where rounding errors cannot tip them into the next.
    low.y = (std::floor(std::max(lowest, low.y) / CELL_HEIGHT) - 1.5f) * CELL_HEIGHT;
    return fingerprint;
}

std::span<unsigned char> TileBuilder::BuildSurveyed() {
    if (volumes.empty()) return {};
    const std::unique_ptr<rcHeightfield, void (*)(rcHeightfield*)> field(rcAllocHeightfield(), rcFreeHeightField);
    const std::unique_ptr<rcCompactHeightfield, void (*)(rcCompactHeightfield*)> surface(rcAllocCompactHeightfield(),
                                                                                         rcFreeCompactHeightfield);
    const std::unique_ptr<rcPolyMesh, void (*)(rcPolyMesh*)> mesh(rcAllocPolyMesh(), rcFreePolyMesh);
    if (!Rasterise(*field) || !rcBuildCompactHeightfield(&context, heightInCells, stepInCells, *field, *surface))
        return {};
    // This must come before Triangulate, whose erosion then keeps the agent's radius away from the
    // blocked cells too.
    BlockSolids(*surface);
    if (!Triangulate(*surface, *mesh) || mesh->npolys == 0) return {};
    return Pack(*mesh);
}

bool TileBuilder::Rasterise(rcHeightfield& field) {
    const int side = TILE_CELLS + 2 * borderInCells;
    if (!rcCreateHeightfield(&context, field, side, side, &low.x, &high.x, settings.cellSize, CELL_HEIGHT))
        return false;
    const float leastUpness = std::cos(glm::radians(settings.maxSlope));
    const auto add = [&](const btVector3& a, const btVector3& b, const btVector3& c) {
        const btVector3 normal = (b - a).cross(c - a);
        // The absolute value accepts triangles of either winding, and scaling by the length saves
        // normalising. At 45 degrees the limit is 0.71, so a 60 degree slope, with 0.5, is
        // refused; so is a triangle without area, as 0 is not above 0.
        const bool isWalkable = std::abs(normal.y()) > leastUpness * normal.length();
        // Steep triangles are still rasterised, since they take up room that an agent cannot pass
        // through.
        rcRasterizeTriangle(&context, a, b, c, isWalkable ? RC_WALKABLE_AREA : RC_NULL_AREA, field, stepInCells);
    };
    for (const Volume* volume : volumes)
        volume->ForEachTriangle(btDbvtVolume::FromMM(ToBullet(low), ToBullet(high)), add);
    // The first filter makes obstacles walkable when they are no more than a step above walkable
    // ground. The second must follow it, to take out every span with too little headroom,
    // including those just added.
    rcFilterLowHangingWalkableObstacles(&context, stepInCells, field);
    rcFilterWalkableLowHeightSpans(&context, heightInCells, field);
    return true;
}

// Triangles alone would leave a walkable floor inside every large box, and round shapes have none.
void TileBuilder::BlockSolids(rcCompactHeightfield& surface) const {
    const float cell = settings.cellSize;
    for (const Volume* volume : volumes) {
        if (!volume->IsConvex()) continue;
        // The box's range of columns, clamped to the grid because a collider may reach far beyond
        // the tile. The grid is square, so its width also limits z.
        const Vector3 from = glm::max((FromBullet(volume->Box().Mins()) - low) / cell, 0.f);
        const Vector3 to =
            glm::min((FromBullet(volume->Box().Maxs()) - low) / cell, static_cast<float>(surface.width - 1));
        for (int z = static_cast<int>(from.z); z <= static_cast<int>(to.z); ++z) {
            for (int x = static_cast<int>(from.x); x <= static_cast<int>(to.x); ++x) {
                const rcCompactCell& column = surface.cells[x + z * surface.width];
                for (unsigned span = column.index; span < unsigned{column.index} + column.count; ++span) {
                    // Testing one step above the floor leaves low things passable. Over ground at
                    // 0 the knee is at 0.425 with the defaults: a box 0.4 high blocks nothing,
                    // while one 1 high blocks the floor inside it but not its own top, where the
                    // knee is above the box.
                    const float kneeHeight = static_cast<float>(surface.spans[span].y + stepInCells) * CELL_HEIGHT;
                    const Vector3 knee = low + Vector3((x + 0.5f) * cell, kneeHeight, (z + 0.5f) * cell);
                    const bool isBlocked =
                        knee.y < volume->Box().Maxs().y() && glm::distance(volume->ClosestPoint(knee), knee) < cell / 2;
                    if (isBlocked) surface.areas[span] = RC_NULL_AREA;
                }
            }
        }
    }
}

bool TileBuilder::Triangulate(rcCompactHeightfield& surface, rcPolyMesh& mesh) {
    const std::unique_ptr<rcContourSet, void (*)(rcContourSet*)> outlines(rcAllocContourSet(), rcFreeContourSet);
    // Each stage needs the result of the one before, and the chain stops at the first that fails.
    // Outlines leave the border out, so the mesh's bounds are those of the tile itself.
    return rcErodeWalkableArea(&context, radiusInCells, surface) &&
           rcBuildRegionsMonotone(&context, surface, borderInCells, SMALLEST_ISLAND, SMALLEST_UNMERGED_REGION) &&
           rcBuildContours(&context, surface, OUTLINE_TOLERANCE, 0, *outlines) && outlines->nconts > 0 &&
           rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, mesh);
}

std::span<unsigned char> TileBuilder::Pack(rcPolyMesh& mesh) const {
    // Detour's default filter passes over polygons that have no flag set.
    std::fill_n(mesh.flags, mesh.npolys, 1);
    dtNavMeshCreateParams source{};
    source.verts = mesh.verts;
    source.vertCount = mesh.nverts;
    source.polys = mesh.polys;
    source.polyAreas = mesh.areas;
    source.polyFlags = mesh.flags;
    source.polyCount = mesh.npolys;
    source.nvp = mesh.nvp;
    source.tileX = tile.x;
    source.tileY = tile.z;
    std::copy_n(mesh.bmin, 3, source.bmin);
    std::copy_n(mesh.bmax, 3, source.bmax);
    // Ground at 0 has low.y at -0.075 and fills cells up to 2, whose top is at 0.025; taking off
    // half a cell gives 0 again.
    source.bmin[1] -= CELL_HEIGHT / 2;  // from the top of the ground's cell back to its middle
    source.walkableHeight = settings.agentHeight;
    source.walkableRadius = settings.agentRadius;
    source.walkableClimb = settings.stepHeight;
    source.cs = settings.cellSize;
    source.ch = CELL_HEIGHT;

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&source, &data, &size)) return {};
    return {data, static_cast<std::size_t>(size)};
}

}  // namespace engine
