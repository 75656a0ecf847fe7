#pragma once

#include "core/game.h"

namespace game {

// The cell of an endless grid that holds a world point. Cells are centred on multiples of their size, grid y runs along
// world z, and a point on a border belongs to the even cell.
inline Vector2Int CellAt(Vector3 point, float cellSize) {
    return {RoundToInt(point.x / cellSize), RoundToInt(point.z / cellSize)};
}

// A rectangle of cells, both corners included.
struct GridWindow {
    Vector2Int min;
    Vector2Int max;

    static GridWindow Around(Vector2Int center, int toEachSide, int behind, int ahead) {
        return {center - Vector2Int(toEachSide, behind), center + Vector2Int(toEachSide, ahead)};
    }

    bool Contains(Vector2Int cell) const {
        return cell.x >= min.x && cell.x <= max.x && cell.y >= min.y && cell.y <= max.y;
    }

    // Column by column.
    template <class Visit>
    void ForEach(const Visit& visit) const {
        for (int x = min.x; x <= max.x; ++x) {
            for (int y = min.y; y <= max.y; ++y) visit(Vector2Int(x, y));
        }
    }
};

}  // namespace game
