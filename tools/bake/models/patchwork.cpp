/*
 * Splits triangles whose corners fall in different patches, so that every resulting triangle has
 * one patch. A cutter serves one part: it first classifies and copies the net's vertices, then
 * cuts the triangles one at a time. It finds where patches meet along an edge and remembers the
 * place, so neighbouring triangles use the same point and no crack opens. Vertices on a border are
 * repeated once for each patch that touches them, which makes the seam.
 */
#include "bake/models/patchwork.h"

#include <algorithm>
#include <bit>
#include <unordered_map>

namespace bake {
namespace {

constexpr int BORDER_SEARCH_STEPS = 6;

// Indices below the size of `patches` mean vertices of the net, and those from there on mean
// points added while cutting.
class PatchCutter {
public:
    PatchCutter(const Part& part, size_t partIndex, std::vector<Vector3> netPositions, Patchwork& result)
        : part(part), partIndex(partIndex), positions(std::move(netPositions)), result(result) {
        firstVertex = static_cast<uint32_t>(result.vertices.size());
        for (const Vector3& position : positions) {
            patches.push_back(part.PatchAt(position));
            // The net's vertices go in first and without gaps, so that Emit can find corner i at
            // firstVertex + i.
            result.vertices.push_back({position, patches.back(), partIndex});
        }
    }

    void Cut(std::array<uint32_t, 3> corners) {
        const auto& [a, b, c] = corners;
        if (patches[a] == patches[b] && patches[b] == patches[c]) return Emit(patches[a], {a, b, c});
        for (int turn = 0; turn < 3; ++turn) {
            if (patches[b] == patches[c]) return CutOffCorner(a, b, c);
            // The names a, b and c refer into the array, so turning it moves them too while
            // keeping the winding. For patches X, X, Y the third try sees Y, X, X and cuts off the
            // last corner.
            std::ranges::rotate(corners, corners.begin() + 1);
        }
        CutInThree(corners);
    }

private:
    static uint64_t PairKey(uint32_t high, uint32_t low) { return uint64_t{high} << 32 | low; }

    // The odd corner keeps one triangle, and the four-sided rest is split into two.
    void CutOffCorner(uint32_t odd, uint32_t b, uint32_t c) {
        const uint32_t towardsB = BorderBetween(odd, b);
        const uint32_t towardsC = BorderBetween(odd, c);
        Emit(patches[odd], {odd, towardsB, towardsC});
        Emit(patches[b], {towardsB, b, c, towardsB, c, towardsC});
    }

    // Three patches meet at the middle. Each corner gets the quad between the borders on its two
    // sides, which makes six triangles in all.
    void CutInThree(const std::array<uint32_t, 3>& corners) {
        std::array<uint32_t, 3> borders{};
        for (int side = 0; side < 3; ++side) borders[side] = BorderBetween(corners[side], corners[(side + 1) % 3]);
        const uint32_t middle =
            AddPosition((positions[borders[0]] + positions[borders[1]] + positions[borders[2]]) / 3.0f);
        for (int side = 0; side < 3; ++side) {
            const uint32_t corner = corners[side];
            Emit(patches[corner], {corner, borders[side], middle, corner, middle, borders[(side + 2) % 3]});
        }
    }

    uint32_t BorderBetween(uint32_t from, uint32_t to) {
        // Two triangles run along a shared edge in opposite directions. Sorting the ends gives
        // both the same key and the same search.
        if (from > to) std::swap(from, to);
        const auto [border, isNew] = borderOfEdge.try_emplace(PairKey(from, to));
        if (!isNew) return border->second;
        float along = 0.5f;
        for (int step = 0; step < BORDER_SEARCH_STEPS; ++step) {
            const bool isBeforeBorder = part.PatchAt(glm::mix(positions[from], positions[to], along)) == patches[from];
            // Halves the step each time. For a border at 0.3 the tries run 0.5, 0.25, 0.375,
            // 0.3125 and so on, ending at about 0.305.
            along += std::ldexp(isBeforeBorder ? 0.25f : -0.25f, -step);
        }
        // Staying off the ends of the edge keeps the pieces from collapsing to nothing.
        return border->second = AddPosition(glm::mix(positions[from], positions[to], glm::clamp(along, 0.04f, 0.96f)));
    }

    uint32_t AddPosition(Vector3 position) {
        positions.push_back(position);
        return static_cast<uint32_t>(positions.size() - 1);
    }

    void Emit(Patch patch, std::initializer_list<uint32_t> corners) {
        for (const uint32_t corner : corners) {
            const bool isOnBorder = corner >= patches.size();
            result.indices.push_back(isOnBorder ? BorderVertex(corner, patch) : firstVertex + corner);
        }
    }

    uint32_t BorderVertex(uint32_t border, Patch patch) {
        const auto next = static_cast<uint32_t>(result.vertices.size());
        // The cast needs Patch to be exactly four bytes without padding: three for the colour and
        // one for the gradient.
        const auto [vertex, isNew] = borderVertices.try_emplace(PairKey(border, std::bit_cast<uint32_t>(patch)), next);
        if (isNew) result.vertices.push_back({positions[border], patch, partIndex});
        return vertex->second;
    }

    const Part& part;
    size_t partIndex;
    std::vector<Vector3> positions;  // those of the net, then those on borders
    // This must not grow after construction, since its size separates net vertices from border
    // points.
    std::vector<Patch> patches;      // of the net's vertices
    Patchwork& result;
    uint32_t firstVertex;
    std::unordered_map<uint64_t, uint32_t> borderOfEdge;
    std::unordered_map<uint64_t, uint32_t> borderVertices;
};

}  // namespace

void Patchwork::Add(const Part& part, size_t partIndex, SurfaceNet net) {
    // One cutter has to handle the whole net, because shared borders are remembered in it.
    PatchCutter cutter(part, partIndex, std::move(net.positions), *this);
    for (size_t index = 0; index < net.indices.size(); index += 3) {
        cutter.Cut({net.indices[index], net.indices[index + 1], net.indices[index + 2]});
    }
}

}  // namespace bake
