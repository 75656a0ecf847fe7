/*
 * Turns a camera matrix into six inward-facing planes and tests boxes against them.
 */
#include "engine/render/frustum.h"

#include <algorithm>

namespace engine {

Frustum::Frustum(const Matrix4& worldToClip) {
    const Matrix4 rows = glm::transpose(worldToClip);
    for (int side = 0; side < 6; ++side) {
        // Clip space keeps -w <= x <= w, so w + x and w - x are the two planes of an axis. Unit
        // normals make the results true distances, which the sphere test compares with a radius.
        const Vector4 plane = side % 2 == 0 ? rows[3] + rows[side / 2] : rows[3] - rows[side / 2];
        planes[side] = plane / glm::length(Vector3(plane));
    }
}

bool Frustum::Touches(const Bounds& box) const {
    return std::ranges::all_of(planes, [&box](const Vector4& plane) {
        const Vector3 normal(plane);
        // The right side is how far the box reaches along the normal.
        return glm::dot(normal, box.center) + plane.w >= -glm::dot(glm::abs(normal), box.extents);
    });
}

}  // namespace engine
