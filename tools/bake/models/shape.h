#pragma once

#include <optional>
#include <vector>

#include "bake/models/palette.h"
#include "bake/models/rig.h"

namespace bake {

// The minimum of two distances, rounded off where they are within `blend` of each other.
inline float SmoothMin(float a, float b, float blend) {
    const float overlap = blend - std::abs(a - b);
    return overlap <= 0.0f ? std::min(a, b) : std::min(a, b) - overlap * overlap / (4.0f * blend);
}

// One placed primitive of a signed distance field. It adds to a part, cuts into it, or paints it.
struct Shape {
    enum class Kind { Ball, Box, Cylinder, Torus, Limb, Fin };

    // Negative inside.
    float Distance(Vector3 point) const;
    // How far along a limb the point lies, from 0 to 1; 0 for other kinds.
    float Along(Vector3 point) const;

    Kind kind = Kind::Ball;
    Placement placement;
    Extent extent;
    Vector3 centre{0.0f};
    Vector3 radii{1.0f};
    float rounding = 0.0f;
    std::vector<Vector4> beads;  // a limb's spine or a fin's corners
    std::optional<float> top;    // everything above top + smile * x * x is clipped away
    float smile = 0.0f;

    float blend = 0.0f;
    bool isCut = false;
    std::optional<Vector3> color;
    BoneChain chain;
    float softness = 0.0f;  // of paint: half the width of its gradient, 0 for a crisp border
    float amount = 1.0f;
};

// Every copy of one described shape. Blend, colour and bone default to those of `part`.
std::vector<Shape> ReadShapes(const Field& item, const Field& part, const Palette& palette, const Rig& rig);

}  // namespace bake
