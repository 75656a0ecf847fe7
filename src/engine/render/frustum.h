#pragma once

#include <array>

#include "engine/math/math.h"

namespace engine {

// The volume that a camera sees. Its tests may accept something just outside a corner, but never refuse what is inside.
class Frustum {
public:
    Frustum() = default;
    explicit Frustum(const Matrix4& worldToClip);

    bool Touches(const Vector3& center, float radius) const {
        for (const Vector4& plane : planes) {
            if (plane.x * center.x + plane.y * center.y + plane.z * center.z + plane.w < -radius) {
                return false;
            }
        }
        return true;
    }
    bool Touches(const Bounds& box) const;

private:
    std::array<Vector4, 6> planes{};
};

}  // namespace engine
