/*
 * Turns a part's distance field into a triangle mesh. The field is sampled on a grid, block by
 * block, with fine sampling only near the surface; then each cell that the surface crosses gets
 * one vertex, and each crossed grid edge gets a quad joining the four cells around it. Distances
 * and vertex numbers share one flat index, in which `strides` leads from a cell to its neighbours.
 * Weave hands its net away, so a weaver serves for one mesh.
 */
#include "bake/models/surface_net.h"

#include <algorithm>

namespace bake {
namespace {

using Cell = glm::ivec3;

constexpr int BLOCK_SIDE = 4;
// In cells. More than a block's half diagonal, since the field only estimates distances.
constexpr float FAR_BLOCK_DISTANCE = 5.5f;
constexpr float MAX_CELLS_PER_SIDE = 240.0f;
// In cells, and uneven so that the grid does not line up with faces at round coordinates.
constexpr float GRID_MARGIN = 2.13f;

class NetWeaver {
public:
    NetWeaver(const Part& part, float wantedCellSize) : part(part) {
        const Extent extent = part.ShapeExtent(true);
        // Bounds the memory for large parts: a longest side of 480 with a wanted size of 1 gets
        // cells of 2.
        cellSize = std::max(wantedCellSize, extent.LongestSide() / MAX_CELLS_PER_SIDE);
        origin = extent.low - cellSize * GRID_MARGIN;
        // Rounds up to whole blocks with at least four samples to spare, so the surface stays
        // clear of the far sides: 8 cells become 12, and 9 become 16.
        counts = (Cell((extent.high - origin) / cellSize) + 2 * BLOCK_SIDE - 1) / BLOCK_SIDE * BLOCK_SIDE;
        strides = {1, counts.x, counts.x * counts.y};
        distances.resize(static_cast<size_t>(strides.z) * counts.z);
        vertexOfCell.resize(distances.size(), NO_VERTEX);
    }

    SurfaceNet Weave() && {
        for (int z = 0; z < counts.z; z += BLOCK_SIDE) {
            for (int y = 0; y < counts.y; y += BLOCK_SIDE) {
                for (int x = 0; x < counts.x; x += BLOCK_SIDE) SampleBlock({x, y, z});
            }
        }
        // Both passes read the distances of neighbouring cells, so they wait until all blocks are
        // sampled.
        for (const Cell& cell : nearCells) PlaceVertex(cell);
        for (const Cell& cell : nearCells) {
            // Cells in the first layers have no neighbour at the lower index that JoinAroundEdge
            // would look up.
            if (std::min({cell.x, cell.y, cell.z}) == 0) continue;
            for (int axis = 0; axis < 3; ++axis) JoinAroundEdge(IndexOf(cell), axis);
        }
        return std::move(net);
    }

private:
    static constexpr uint32_t NO_VERTEX = ~0u;

    int IndexOf(Cell cell) const { return cell.x + cell.y * strides.y + cell.z * strides.z; }
    Vector3 PositionOf(Vector3 gridPoint) const { return origin + gridPoint * cellSize; }

    void SampleBlock(Cell corner) {
        const float atMiddle = part.Distance(PositionOf(Vector3(corner) + (BLOCK_SIDE - 1) / 2.0f));
        // A far block takes one distance for all its samples. Only the sign matters there, as none
        // of its cells is listed as near.
        const bool isFar = std::abs(atMiddle) > cellSize * FAR_BLOCK_DISTANCE;
        for (int index = 0; index < BLOCK_SIDE * BLOCK_SIDE * BLOCK_SIDE; ++index) {
            const Cell cell = corner + Cell(index, index / BLOCK_SIDE, index / (BLOCK_SIDE * BLOCK_SIDE)) % BLOCK_SIDE;
            distances[IndexOf(cell)] = isFar ? atMiddle : part.Distance(PositionOf(cell));
            // The last layer is left out because PlaceVertex reads one sample further along each
            // axis.
            if (!isFar && glm::all(glm::lessThan(cell, counts - 1))) nearCells.push_back(cell);
        }
    }

    void PlaceVertex(Cell cell) {
        Vector3 sum(0.0f);
        float crossings = 0.0f;
        for (int corner = 0; corner < 8; ++corner) {
            const Cell from = cell + Cell(corner & 1, corner >> 1 & 1, corner >> 2);
            const float here = distances[IndexOf(from)];
            for (int axis = 0; axis < 3; ++axis) {
                // Skips corners at the far end of this axis, so each of the cell's 12 edges is
                // visited once.
                if (corner >> axis & 1) continue;
                const float there = distances[IndexOf(from) + strides[axis]];
                if ((here < 0.0f) == (there < 0.0f)) continue;
                sum += Vector3(from);
                // The crossing found by linear interpolation: -1 here and 3 there gives 0.25. The
                // signs differ, so the divisor is not 0.
                sum[axis] += here / (here - there);
                ++crossings;
            }
        }
        if (crossings == 0.0f) return;
        const Vector3 rough = PositionOf(sum / crossings);
        // One step along the normal pulls the averaged point onto the surface; the limit of half a
        // cell contains a poor distance estimate.
        const float correction = glm::clamp(part.Distance(rough), -cellSize / 2.0f, cellSize / 2.0f);
        vertexOfCell[IndexOf(cell)] = static_cast<uint32_t>(net.positions.size());
        net.positions.push_back(rough - part.Normal(rough) * correction);
    }

    void JoinAroundEdge(int index, int axis) {
        const bool startsInside = distances[index] < 0.0f;
        if (startsInside == (distances[index + strides[axis]] < 0.0f)) return;
        const int across = strides[(axis + 1) % 3];
        const int beyond = strides[(axis + 2) % 3];
        std::array quad = {vertexOfCell[index], vertexOfCell[index - across], vertexOfCell[index - across - beyond],
                           vertexOfCell[index - beyond]};
        if (std::ranges::max(quad) == NO_VERTEX) return;
        // Reverses the winding, so that triangles run anticlockwise seen from outside whichever
        // way the edge crosses the surface.
        if (!startsInside) std::swap(quad[1], quad[3]);
        const auto diagonal = [&](int from) {
            return glm::distance(net.positions[quad[from]], net.positions[quad[from + 2]]);
        };
        // Splits the quad along its shorter diagonal; rotating keeps the winding.
        if (diagonal(1) < diagonal(0)) std::ranges::rotate(quad, quad.begin() + 1);
        net.indices.insert(net.indices.end(), {quad[0], quad[1], quad[2], quad[0], quad[2], quad[3]});
    }

    const Part& part;
    float cellSize;
    Vector3 origin;
    Cell counts;
    Cell strides;
    std::vector<float> distances;
    std::vector<uint32_t> vertexOfCell;
    std::vector<Cell> nearCells;
    SurfaceNet net;
};

}  // namespace

SurfaceNet MeshSurface(const Part& part, float cellSize) {
    return NetWeaver(part, cellSize).Weave();
}

}  // namespace bake
