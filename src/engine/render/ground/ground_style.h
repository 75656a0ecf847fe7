#pragma once

#include <string_view>

#include "engine/math/math.h"
#include "engine/resources/asset.h"

namespace engine {

enum class PathLayout {
    None,
    Trail,    // winds along z through x = 0, and again every `spacing`
    Web,      // a net of paths with meshes about `spacing` wide
    Patches,  // islands about `spacing` apart
};

enum class GroundPattern { None, Speckles, Ripples, Furrows, Cracks, Paving, Cells, Craters, Puffs };

enum class GroundZone { Anywhere, Land, Path, Water, Dry };

// The second surface, which lies a step lower than the land: sand in grass, say.
struct GroundPath {
    PathLayout layout = PathLayout::None;
    Color color{1.0f, 0.89f, 0.62f, 1.0f};
    Color shade{0.98f, 0.83f, 0.54f, 1.0f};  // its blotches and its sides
    float width = 3.8f;
    float spacing = 16.0f;
    float wander = 1.3f;  // how far a trail swings to each side

    RECORD(layout, color, shade, width, spacing, wander);
};

// Pools with a shore and moving foam. Other colours make lava, ice or gaps in a cloud.
struct GroundWater {
    float amount = 0.0f;    // 0 is none, 0.2 a few ponds, 0.5 half of the ground
    float spacing = 18.0f;  // between pools
    Color shallow{0.5f, 0.93f, 0.88f, 1.0f};
    Color deep{0.13f, 0.68f, 0.92f, 1.0f};
    Color foam = WHITE;

    RECORD(amount, spacing, shallow, deep, foam);
};

// A pattern drawn over one zone.
struct GroundDetail {
    GroundPattern pattern = GroundPattern::None;
    Color color{1.0f, 1.0f, 1.0f, 0.3f};  // its alpha is the pattern's strength
    float size = 2.0f;                    // of one repeat
    GroundZone on = GroundZone::Dry;

    RECORD(pattern, color, size, on);
};

// The look of a world's ground. It is a function of world x and z alone, so tiles join however they are turned.
// Lengths are world units at `scale` 1.
class GroundStyle : public Asset {
public:
    static constexpr std::string_view FOLDER = "grounds";

    Color color{0.62f, 0.84f, 0.36f, 1.0f};
    Color shade{0.42f, 0.76f, 0.38f, 1.0f};  // the land far from paths, and in broad drifts
    float blotches = 1.0f;                   // strength of the lighter and darker patches
    GroundPath path;
    GroundWater water;
    GroundDetail detail;
    GroundDetail secondDetail;
    Color caustics{1.0f, 1.0f, 1.0f, 0.0f};  // a moving net of light, as strong as its alpha
    Color shadow{0.8f, 0.79f, 0.96f, 1.0f};  // multiplies the deepened colour of shaded ground
    float scale = 1.0f;                      // enlarges every feature
    Vector2 offset{0.0f};                    // shifts every feature, for another map of the same look

    void Validate(Faults& faults) const override;

private:
    AUTHORED(GroundStyle, Asset, color, shade, blotches, path, water, detail, secondDetail, caustics, shadow, scale,
             offset);
};

}  // namespace engine
