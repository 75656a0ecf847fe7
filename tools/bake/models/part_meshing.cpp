/*
 * Turns the parts of a sculpture into shaded triangles within a budget. Each part is sampled into
 * a dense surface and added to one shared patchwork, which is then simplified as a whole, so that
 * parts compete for the same triangles. Triangles hidden inside other parts are dropped between
 * attempts. Only the vertices that survive are shaded, since normals, skin and occlusion each
 * evaluate the distance fields many times. The sculpture's parts must keep their order throughout,
 * because vertices refer to them by index.
 */
#include "bake/models/part_meshing.h"

#include <meshoptimizer.h>

#include <algorithm>
#include <span>
#include <unordered_map>

#include "bake/models/patchwork.h"

namespace bake {
namespace {

using Indices = std::vector<uint32_t>;
using Triangle = std::span<const uint32_t, 3>;

constexpr int FITTING_PASSES = 8;
constexpr float BURIAL_DEPTH = 0.012f;  // as a fraction of the model's size
// Keeps the simplifier from taking coinciding vertices of two parts for a seam.
constexpr float PART_SEPARATION = 1e-3f;

Indices Simplified(const Indices& indices, const std::vector<Vector3>& positions, size_t triangles) {
    // This also returns an empty mesh before its missing first position is touched.
    if (triangles * 3 >= indices.size()) return indices;
    Indices fewer(indices.size());
    // The error limit of 1 is as large as the mesh itself, so in practice the triangle count
    // decides when to stop. The result still indexes the same vertices.
    fewer.resize(meshopt_simplify(fewer.data(), indices.data(), indices.size(), &positions.front().x, positions.size(),
                                  sizeof(Vector3), triangles * 3, 1.0f, 0, nullptr));
    return fewer;
}

// All three corners must lie deep inside the same other part; corners buried in different parts do
// not count. The first corner tells the owner, as a triangle never spans two parts. At a size of 2
// the depth is 0.024.
bool IsBuried(const Sculpture& sculpture, const Patchwork& mesh, Triangle triangle) {
    const Part& own = sculpture.parts[mesh.vertices[triangle[0]].part];
    return std::ranges::any_of(sculpture.parts, [&](const Part& other) {
        return &other != &own && std::ranges::all_of(triangle, [&](uint32_t corner) {
            return other.Distance(mesh.vertices[corner].position) < -BURIAL_DEPTH * sculpture.size;
        });
    });
}

Indices WithoutBuried(const Sculpture& sculpture, const Patchwork& mesh, const Indices& indices) {
    Indices visible;
    for (size_t index = 0; index < indices.size(); index += 3) {
        const Triangle triangle(&indices[index], 3);
        if (!IsBuried(sculpture, mesh, triangle)) visible.insert(visible.end(), triangle.begin(), triangle.end());
    }
    return visible;
}

// Buried triangles are only known after simplifying, so the target starts high and closes in on the budget.
Indices FittedToBudget(const Sculpture& sculpture, const Patchwork& mesh, size_t budget) {
    std::vector<Vector3> weighted;
    for (const Patchwork::Vertex& vertex : mesh.vertices) {
        const float separation = static_cast<float>(vertex.part) * PART_SEPARATION;
        // Only the simplifier sees these positions. A part with detail 2 looks twice as large, so
        // its errors weigh more and it keeps more triangles. Part 3 is also shifted by 0.003 on
        // each axis.
        weighted.push_back(vertex.position * sculpture.parts[vertex.part].detail + separation);
    }
    // Every pass starts from this reduced mesh of three times the budget, which spares simplifying
    // the dense one again.
    const Indices coarse = Simplified(mesh.indices, weighted, budget * 3);
    Indices visible;
    size_t target = budget * 13 / 10;
    for (int pass = 0; pass < FITTING_PASSES; ++pass) {
        visible = WithoutBuried(sculpture, mesh, Simplified(coarse, weighted, target));
        const size_t count = visible.size() / 3;
        if (count <= budget) break;
        // Scales the target by the overshoot. For a budget of 1000, the first target of 1300 that
        // leaves 1100 visible becomes 1181 - 4 = 1177. The floor of 8 keeps the subtraction from
        // wrapping around, and the count is above the budget here, so it is not zero.
        target = std::max<size_t>(target * budget / count, 8) - 4;
    }
    return visible;
}

Point ShadedPoint(const Sculpture& sculpture, const Patchwork::Vertex& vertex) {
    const Part& part = sculpture.parts[vertex.part];
    Point point = sculpture.SurfacePoint(part, vertex.position);
    point.color = part.ColorAt(vertex.position, vertex.patch);
    if (vertex.patch.firstGradient == Patch::INSIDE_CUT) point.gloss = 0.0f;
    return point;
}

// The flat normal belongs to one triangle, so its corners get points of their own instead of
// sharing them with neighbours. The direction follows the order of the corners. Sculpture::Add
// restores the length of the mixed normal.
void AddFacet(Sculpture& sculpture, const Patchwork& mesh, Triangle triangle, float facet) {
    const auto position = [&](size_t corner) { return mesh.vertices[triangle[corner]].position; };
    const Vector3 flatNormal = Direction(glm::cross(position(1) - position(0), position(2) - position(0)));
    for (const uint32_t corner : triangle) {
        Point point = ShadedPoint(sculpture, mesh.vertices[corner]);
        point.normal = glm::mix(point.normal, flatNormal, facet);
        sculpture.indices.push_back(sculpture.Add(point));
    }
}

}  // namespace

void MeshParts(Sculpture& sculpture, int grid, size_t triangles) {
    Patchwork mesh;
    for (size_t index = 0; const Part& part : sculpture.parts) {
        // The index stored with the vertices has to match the place in sculpture.parts.
        mesh.Add(part, index++, MeshSurface(part, sculpture.size / static_cast<float>(grid)));
    }
    const Indices indices = FittedToBudget(sculpture, mesh, triangles);

    std::unordered_map<uint32_t, uint32_t> pointOfVertex;
    for (size_t index = 0; index < indices.size(); index += 3) {
        const Triangle triangle(&indices[index], 3);
        if (const float facet = sculpture.parts[mesh.vertices[triangle[0]].part].facet; facet > 0.0f) {
            AddFacet(sculpture, mesh, triangle, facet);
            continue;
        }
        for (const uint32_t corner : triangle) {
            // Faces of a smooth part share one point per vertex. Vertices on either side of a
            // colour seam are separate already, so they stay separate here.
            const auto [point, isNew] = pointOfVertex.try_emplace(corner);
            if (isNew) point->second = sculpture.Add(ShadedPoint(sculpture, mesh.vertices[corner]));
            sculpture.indices.push_back(point->second);
        }
    }
}

}  // namespace bake
