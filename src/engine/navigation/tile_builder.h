#pragma once

#include <recastnavigation/Recast.h>

#include <compare>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/navigation/navigation_surface.h"

namespace engine {

class Volume;

// A square of the navigation mesh.
struct NavigationTile {
    int x = 0;
    int z = 0;

    auto operator<=>(const NavigationTile&) const = default;
};

// Turns the colliders over one tile into walkable polygons.
class TileBuilder {
public:
    // The corner of tile (0, 0). Steering stalls on a path that runs exactly along a tile's edge, so the edges keep
    // clear of the round coordinates at which things are placed.
    static constexpr Vector2 GRID_ORIGIN{0.0137f, 0.0291f};

    explicit TileBuilder(const NavigationSettings& settings);

    float TileSize() const;
    Vector2 CornerOf(NavigationTile square) const;  // its lowest x and z
    NavigationTile TileAt(Vector3 point) const;

    // Looks the tile's colliders up, and returns a number that changes when they do: 0 for none.
    std::uint64_t Survey(NavigationTile tile);
    // The tile just surveyed, in memory that the caller frees with dtFree. Empty when nothing can be walked on.
    std::span<unsigned char> BuildSurveyed();

private:
    bool Rasterise(rcHeightfield& field);
    void BlockSolids(rcCompactHeightfield& surface) const;
    bool Triangulate(rcCompactHeightfield& surface, rcPolyMesh& mesh);
    std::span<unsigned char> Pack(rcPolyMesh& mesh) const;

    NavigationSettings settings;
    int radiusInCells, heightInCells, stepInCells, borderInCells;
    rcContext context{false};

    NavigationTile tile;
    Vector3 low{0}, high{0};  // the tile with its border, and the height of its colliders
    std::vector<const Volume*> volumes;
};

}  // namespace engine
