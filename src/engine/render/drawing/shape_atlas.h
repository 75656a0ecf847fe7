#pragma once

#include "engine/math/math.h"

namespace engine {

class OverlayBatch;
class Texture;

// The pale pictures that particles, trails and blob shadows are tinted from. They are painted by code into one
// texture, so any mix of them is a single draw call. The first cells follow ParticleShape.
class ShapeAtlas {
public:
    static constexpr int SHADOW = 16;
    // Soft at its top and bottom, and the same all the way across.
    static constexpr int RIBBON = 17;

    static const Texture& Sheet();
    // The texture coordinates of a point of a cell, which runs from -1 to 1 both ways.
    static Vector2 Coordinates(int cell, const Vector2& point);
    // `right` and `up` reach from the centre to the sides.
    static void AddQuad(OverlayBatch& batch, int cell, const Vector3& center, const Vector3& right, const Vector3& up,
                        const Color& color, float glow);
};

}  // namespace engine
