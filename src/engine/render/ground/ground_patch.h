#pragma once

#include <span>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace engine {

enum class PatchKind {
    Water,     // a pond or river
    Path,      // a dry place of the path's surface
    Land,      // a dry place without paths
    Clearing,  // paints nothing, but nothing is scattered on it
};

// A patch in world x and z: all points within `radius` of the line from `from` to `to`.
struct PatchShape {
    PatchKind kind = PatchKind::Water;
    Vector2 from{0.0f};
    Vector2 to{0.0f};
    float radius = 0.0f;

    // Negative inside.
    float DistanceTo(const Vector2& point) const;
};

// Paints a place of its own into whatever Ground lies there, with the same wavy edges as the style's features.
class GroundPatch : public Component {
public:
    // A view shows at most this many.
    static constexpr int MAX_IN_VIEW = 8;

    static std::span<GroundPatch* const> All();

    PatchKind kind = PatchKind::Water;
    float radius = 3.0f;
    float length = 0.0f;  // draws the disc out along the object's z

    PatchShape Shape() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    AUTHORED(GroundPatch, Component, kind, radius, length);
};

}  // namespace engine
