#pragma once

#include <vector>

#include "bake/models/part.h"

namespace bake {

// A vertex of a model that is still being built.
struct Point {
    Vector3 position{0.0f};
    Vector3 normal{0.0f, 1.0f, 0.0f};
    Vector3 color{1.0f};
    Skin skin{};
    float gloss = 0.0f;
    float glow = 0.0f;
    float occlusion = 1.0f;
    bool isOutlined = true;
};

// A model in the making: its colours, bones and parts, and the triangles made so far.
class Sculpture {
public:
    // `recolours` replaces colours of the described palette.
    Sculpture(const Description& description, const Palette& recolours);

    // By index or name; absent gives the first.
    const Part& ReadPart(const Field& reference) const;
    // How the surface nearest to the point moves.
    Skin SkinNear(Vector3 point) const;
    // The point of `part` at `position`, shaded and skinned, without its colour.
    Point SurfacePoint(const Part& part, Vector3 position) const;
    // 1 in the open, less in creases.
    float Occlusion(Vector3 point, Vector3 normal) const;

    uint32_t Add(const Point& point);
    // Faces the triangle the way of its corners' normals, and drops it if it has no area.
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    // Joins two rings of `sides` consecutive points.
    void AddBand(uint32_t firstRing, uint32_t secondRing, int sides);
    size_t TriangleCount() const { return indices.size() / 3; }

    Palette palette;
    Rig rig;
    std::vector<Part> parts;
    float size = 1.0f;  // the longest side of the parts together
    std::vector<Point> points;
    std::vector<uint32_t> indices;
};

}  // namespace bake
