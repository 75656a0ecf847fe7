/*
 * Computes how far each vertex and normal of a model shifts when a set of soft balls warps the
 * space around it. ReadWarps turns the JSON list into warps, Displacement adds up their effects at
 * a point, and WarpedNormal samples that same function beside the vertex to find the new
 * direction.
 */
#include "bake/models/blend_shapes.h"

#include "bake/models/geometry.h"

namespace bake {
namespace {

struct Warp {
    Vector3 centre;
    Vector3 radii;
    float fading;  // in radii
    Vector3 scale;
    Vector3 move;
};

std::vector<Warp> ReadWarps(const Field& list) {
    std::vector<Warp> warps;
    for (const Field& item : list.Items(1, 32)) {
        item.Allow({"ball", "r", "soft", "scale", "move", "mirror"});
        // The lower limit on "soft" keeps the two edges of the smoothstep apart, which is
        // undefined when they coincide.
        Warp warp{ReadVector(item["ball"]), ReadSize(item["r"]), item["soft"].NumberOr(1.0f, 0.01f),
                  ReadVectorOr(item["scale"], Vector3(1.0f)), ReadVectorOr(item["move"], Vector3(0.0f))};
        warps.push_back(warp);
        // Reuses the stored warp as its mirror image across x = 0. Radii and scale have no side
        // and stay.
        warp.centre.x = -warp.centre.x;
        warp.move.x = -warp.move.x;
        if (item["mirror"].Flag()) warps.push_back(warp);
    }
    return warps;
}

Vector3 Displacement(const std::vector<Warp>& warps, Vector3 point) {
    Vector3 displacement(0.0f);
    for (const Warp& warp : warps) {
        const Vector3 offset = point - warp.centre;
        // Full within the ball, then fading: with "soft" 1 it is 1 up to one radius, 0.5 at 1.5
        // radii and 0 from 2.
        const float strength = 1.0f - glm::smoothstep(1.0f, 1.0f + warp.fading, glm::length(offset / warp.radii));
        displacement += (offset * (warp.scale - 1.0f) + warp.move) * strength;
    }
    return displacement;
}

// Follows two tangents through the warp by finite differences and crosses them. Their order makes
// the result equal the old normal where nothing is displaced.
Vector3 WarpedNormal(const std::vector<Warp>& warps, Vector3 point, Vector3 normal) {
    constexpr float STEP = 0.01f;
    // Picks the axis less likely to be parallel to the normal, as a cross product of parallel
    // vectors is zero.
    const Vector3 across =
        Direction(glm::cross(normal, std::abs(normal.x) < 0.9f ? Vector3(1, 0, 0) : Vector3(0, 1, 0)));
    const auto warped = [&](Vector3 tangent) {
        return tangent + (Displacement(warps, point + tangent * STEP) - Displacement(warps, point)) / STEP;
    };
    return Direction(glm::cross(warped(across), warped(glm::cross(normal, across))));
}

}  // namespace

engine::BlendShape MakeBlendShape(const std::string& name, const Field& list, const engine::ModelData& model) {
    const std::vector<Warp> warps = ReadWarps(list);
    engine::BlendShape shape{name, {}, {}};
    for (const engine::ModelVertex& vertex : model.vertices) {
        shape.positionOffsets.push_back(Displacement(warps, vertex.position));
        shape.normalOffsets.push_back(WarpedNormal(warps, vertex.position, vertex.normal) - vertex.normal);
    }
    return shape;
}

}  // namespace bake
