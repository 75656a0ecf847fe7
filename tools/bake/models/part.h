#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bake/models/shape.h"

namespace bake {

// Names a patch of a part's surface that has one crisp colour. The mesh gets a seam wherever it changes.
struct Patch {
    static constexpr uint8_t INSIDE_CUT = 255;

    bool operator==(const Patch&) const = default;

    std::array<uint8_t, 3> color{};
    uint8_t firstGradient = 0;  // the first paint that may still tint it, or INSIDE_CUT
};

// Shapes blended into one painted surface. Parts never blend with each other.
class Part {
public:
    Part(const Field& part, const Palette& palette, const Rig& rig);

    // Negative inside.
    float Distance(Vector3 point) const;
    // A longer `step` smooths over small features.
    Vector3 Normal(Vector3 point, float step = 0.004f) const;
    // The nearest point of the surface.
    Vector3 Snap(Vector3 point) const;

    Patch PatchAt(Vector3 point) const;
    Vector3 ColorAt(Vector3 point, Patch patch) const;
    // Shapes hand over to each other's bones within about `falloff`.
    Skin SkinAt(Vector3 point, float falloff) const;

    // Of the shapes that add, as described or with the room that blending may take.
    Extent ShapeExtent(bool withBlend) const;

    std::string name;
    float gloss;
    float glow;
    float detail;  // how much larger than life the simplifier sees this part
    float facet;   // 0 is smooth shading, 1 flat

private:
    std::vector<Shape> shapes;
    std::vector<Shape> paints;
};

}  // namespace bake
