/*
 * Builds hard-edged solids from flat outlines: a profile turned about the y axis, or an outline
 * given thickness along z. Each public function reads its outline once, then builds the solid anew
 * for every placement through a SolidBrush, which carries local positions and normals into model
 * space. Corners keep their index from outline to inset to face, so the steps can match them by
 * index alone. Quads share no vertices, which lets the edges between them stay sharp.
 */
#include "bake/models/solids.h"

#include <algorithm>
#include <numeric>

#include "bake/models/brush.h"

namespace bake {
namespace {

using Outline = std::vector<Vector2>;

constexpr float CREASE_COSINE = 0.64f;  // bends of more than 50 degrees stay sharp

// Twice the signed area of the triangle, positive when it runs anticlockwise: (0, 0), (1, 0), (0,
// 1) gives 1.
float Turning(Vector2 a, Vector2 b, Vector2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Sums the signed triangles of a fan around the first corner, so the sign is right for concave
// outlines too. EdgeNormal and Triangulated rely on this direction.
Outline Anticlockwise(Outline outline) {
    float area = 0.0f;
    for (size_t index = 2; index < outline.size(); ++index)
        area += Turning(outline[0], outline[index - 1], outline[index]);
    if (area < 0.0f) std::ranges::reverse(outline);
    return outline;
}

// Of the edge that starts at `index`, pointing out of an anticlockwise outline.
Vector2 EdgeNormal(const Outline& outline, size_t index) {
    const Vector2 edge = outline[(index + 1) % outline.size()] - outline[index % outline.size()];
    return Direction({edge.y, -edge.x, 0.0f});
}

Vector2 SmoothedWith(Vector2 normal, Vector2 neighbour) {
    // Both edges at a corner arrive at the same sum, so their shading meets without a seam.
    return glm::dot(normal, neighbour) > CREASE_COSINE ? glm::normalize(normal + neighbour) : normal;
}

// 0 at the outline's lowest point and 1 at its highest.
float HeightWithin(const Outline& outline, float y) {
    const auto [lowest, highest] = std::ranges::minmax(outline, {}, [](Vector2 point) { return point.y; });
    // The lower limit keeps a flat outline from dividing by zero; its points all get 0.
    return (y - lowest.y) / std::max(highest.y - lowest.y, 1e-6f);
}

// Triples of corner indices, found by cutting off one convex corner after another.
std::vector<std::array<uint32_t, 3>> Triangulated(const Outline& outline) {
    std::vector<uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0u);
    std::vector<std::array<uint32_t, 3>> triangles;
    // Counts failures in a row, so a full round without a cut ends the loop, even if corners are
    // left over.
    for (size_t misses = 0; left.size() >= 3 && misses < left.size(); std::ranges::rotate(left, left.begin() + 1)) {
        const Vector2 a = outline[left[0]];
        const Vector2 b = outline[left[1]];
        const Vector2 c = outline[left[2]];
        const bool holdsCorner = std::any_of(left.begin() + 3, left.end(), [&](uint32_t corner) {
            const Vector2 point = outline[corner];
            return std::min({Turning(a, b, point), Turning(b, c, point), Turning(c, a, point)}) >= 0.0f;
        });
        // Corner b cannot go yet if it is reflex, or if the triangle covers or touches another
        // remaining corner.
        if (Turning(a, b, c) < 0.0f || holdsCorner) {
            ++misses;
            continue;
        }
        triangles.push_back({left[0], left[1], left[2]});
        // Only b leaves; a and c stay, and the line between them becomes an edge of what is left.
        left.erase(left.begin() + 1);
        misses = 0;
    }
    return triangles;
}

Outline Inset(const Outline& outline, float distance) {
    Outline inset;
    for (size_t index = 0; index < outline.size(); ++index) {
        const Vector2 before = EdgeNormal(outline, index + outline.size() - 1);
        const Vector2 after = EdgeNormal(outline, index);
        // Moves both edges at the corner inwards by `distance`: at a right angle the dot product
        // is 0, and the corner shifts by `distance` along each normal. The limit of 0.25 keeps
        // very sharp corners from shooting far across the outline.
        inset.push_back(outline[index] - (before + after) * distance / std::max(1.0f + glm::dot(before, after), 0.25f));
    }
    return inset;
}

Outline ReadSlabOutline(const Field& item, float bevel) {
    if (item["slab"]) return Anticlockwise(ReadOutline(item["slab"], 3));
    const Vector2 half = ReadSize(item["block"]);
    Outline outline;
    for (const Vector2& corner : {Vector2(1, 1), Vector2(-1, 1), Vector2(-1, -1), Vector2(1, -1)}) {
        // Swapping the cut axis at every other corner keeps the points anticlockwise. With
        // half-sizes (2, 1) and a bevel of 0.5, corner (1, 1) gives (2, 0.5) then (1.5, 1), and
        // corner (-1, 1) gives (-1.5, 1) then (-2, 0.5).
        const Vector2 firstCut = corner.x == corner.y ? Vector2(0.0f, bevel) : Vector2(bevel, 0.0f);
        outline.push_back(corner * (half - firstCut));
        if (bevel > 0.0f) outline.push_back(corner * (half - bevel + firstCut));
    }
    return outline;
}

// Paints a solid that is described in its own space, from "color" at the bottom of its outline to "tip" at the top.
struct SolidBrush {
    // Keeps references to the placement and the outline, so both must outlive the brush.
    SolidBrush(Sculpture& sculpture, const Field& item, const Placement& placement, const Outline& outline)
        : brush(sculpture, item, placement.origin, placement.origin), placement(placement), outline(outline) {}

    uint32_t Add(Vector3 position, Vector3 normal) const {
        return brush.Add(placement.ToModel(position), placement.axes * normal, HeightWithin(outline, position.y));
    }

    // Takes the corners in order around the border and splits the quad between corners 0 and 2.
    // The indices rely on Add numbering its vertices one after another.
    void AddQuad(const std::array<Vector3, 4>& corners, const std::array<Vector3, 4>& normals) const {
        const uint32_t first = Add(corners[0], normals[0]);
        for (size_t corner = 1; corner < corners.size(); ++corner) Add(corners[corner], normals[corner]);
        brush.sculpture.AddTriangle(first, first + 1, first + 2);
        brush.sculpture.AddTriangle(first, first + 2, first + 3);
    }

    Brush brush;
    const Placement& placement;
    const Outline& outline;
};

void AddLatheSpan(const SolidBrush& solid, size_t span, int sides, bool isFlat) {
    const Outline& profile = solid.outline;
    const Vector2 own = EdgeNormal(profile, span);
    // The bounds here and below leave out the profile's two ends, where EdgeNormal would wrap
    // round to a closing edge that an open profile does not have.
    const Vector2 lower = span > 0 && !isFlat ? SmoothedWith(own, EdgeNormal(profile, span - 1)) : own;
    const Vector2 upper = span + 2 < profile.size() && !isFlat ? SmoothedWith(own, EdgeNormal(profile, span + 1)) : own;
    // Counted in half sides, so that a four-sided lathe has its faces square to the axes.
    const auto turned = [&](Vector2 point, int halfSide) {
        const Vector2 around = OnCircle(halfSide, sides * 2);
        return Vector3(point.x * around.x, point.y, point.x * around.y);
    };
    const Vector2 from = profile[span];
    const Vector2 to = profile[span + 1];
    for (int middle = 0; middle < sides * 2; middle += 2) {
        // A spread of 0 gives the whole width of a face the normal at its middle. With 1, each
        // corner takes the normal at its own angle, as the face next to it does.
        const int spread = isFlat ? 0 : 1;
        solid.AddQuad(
            {turned(from, middle - 1), turned(from, middle + 1), turned(to, middle + 1), turned(to, middle - 1)},
            {turned(lower, middle - spread), turned(lower, middle + spread), turned(upper, middle + spread),
             turned(upper, middle - spread)});
    }
}

void AddSlab(const SolidBrush& solid, float depth, float bevel) {
    const Outline& outline = solid.outline;
    // With a depth of 0.5 and a bevel of 0.1, the walls end at z = 0.4 and the face lies at 0.5,
    // its edges drawn in by 0.09.
    const Outline face = Inset(outline, bevel * 0.9f);
    const float wall = depth - bevel;
    for (size_t index = 0; index < outline.size(); ++index) {
        const size_t next = (index + 1) % outline.size();
        const Vector3 normal(EdgeNormal(outline, index), 0.0f);
        const auto rim = [&](size_t corner, float z) { return Vector3(outline[corner], z); };
        solid.AddQuad({rim(index, -wall), rim(next, -wall), rim(next, wall), rim(index, wall)},
                      {normal, normal, normal, normal});
        // The walls already reach the faces then, and the bevel's quads would have no area.
        if (bevel == 0.0f) continue;
        for (const float side : {-1.0f, 1.0f}) {
            const Vector3 front(0.0f, 0.0f, side);
            solid.AddQuad({rim(index, wall * side), rim(next, wall * side), Vector3(face[next], depth * side),
                           Vector3(face[index], depth * side)},
                          {normal, normal, front, front});
        }
    }
    for (const float side : {-1.0f, 1.0f}) {
        // Taken before the face's corners are added, so that `first` plus a corner's index finds
        // its vertex.
        const auto first = static_cast<uint32_t>(solid.brush.sculpture.points.size());
        for (const Vector2& corner : face) solid.Add({corner, depth * side}, {0.0f, 0.0f, side});
        for (const auto& [a, b, c] : Triangulated(outline))
            solid.brush.sculpture.AddTriangle(first + a, first + b, first + c);
    }
}

}  // namespace

void AddLathes(Sculpture& sculpture, const Field& item) {
    Brush::Allow(item, {"lathe", "sides", "flat"});
    const Outline profile = ReadOutline(item["lathe"], 2);
    for (const Placement& placement : ReadPlacements(item)) {
        const SolidBrush solid(sculpture, item, placement, profile);
        // The profile is not closed back to its start: n points give n - 1 spans, and an end is
        // left open unless its radius is 0.
        for (size_t span = 0; span + 1 < profile.size(); ++span) {
            AddLatheSpan(solid, span, item["sides"].IntegerOr(10, 3, 64), item["flat"].Flag());
        }
    }
}

void AddSlabs(Sculpture& sculpture, const Field& item) {
    Brush::Allow(item, {"slab", "block", "depth", "bevel"});
    // Half the thickness in both cases, since AddSlab builds from -depth to depth.
    const float depth = item["slab"] ? item["depth"].NumberOr(0.05f, 1e-3f) : ReadSize(item["block"]).z;
    const float bevel = item["bevel"].NumberOr(0.0f, 0.0f, depth);
    const Outline outline = ReadSlabOutline(item, bevel);
    for (const Placement& placement : ReadPlacements(item)) {
        AddSlab(SolidBrush(sculpture, item, placement, outline), depth, bevel);
    }
}

}  // namespace bake
