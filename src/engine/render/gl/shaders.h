// The shaders work directly on sRGB values and write colours that are multiplied by their alpha.
#pragma once

#include "engine/render/gl/shader_program.h"

namespace engine {

// The view's values and the fog, ahead of every stage.
extern const std::string_view SHADER_PRELUDE;

// Bones lie in a texture, three texels each.
inline constexpr int BONES_PER_ROW = 256;

struct ModelFeature {
    enum : unsigned {
        SKINNED = 1,
        OUTLINE = 2,
        CASTER = 4,
        SWAY = 8,
        RECOLOR = 16,
        TEXTURED = 32,
        WATER = 64,
        RIM = 128
    };
};
extern const ShaderSource MODEL_SHADER;

// A path layout or a pattern is the bit of its first value, shifted by its place in its enumeration.
struct GroundFeature {
    enum : unsigned {
        WATER = 1,
        CAUSTICS = 2,
        PATCHES = 4,
        FIRST_LAYOUT = 8,
        FIRST_DETAIL = 64,
        FIRST_SECOND_DETAIL = 64 << 8
    };
};
extern const ShaderSource GROUND_SHADER;

struct FlatFeature {
    enum : unsigned { DISTANCE_FIELD = 1, CLIPPED = 2 };
};
extern const ShaderSource FLAT_SHADER;

// These two cover the target with one triangle, at the far plane.
extern const ShaderSource GRADIENT_SHADER;
extern const ShaderSource BLUR_SHADER;

}  // namespace engine
