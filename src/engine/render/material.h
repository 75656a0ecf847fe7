#pragma once

#include <string_view>

#include "engine/math/math.h"
#include "engine/resources/asset.h"

namespace engine {

class Texture;

enum class BlendMode {
    Opaque,  // turns into Alpha while the colour's alpha is under 1
    Alpha,
    Additive,
};

// The numbers that shade a surface. Objects with the same mesh and an equal look share a draw call,
// whether or not they share the material.
struct SurfaceLook {
    BlendMode blend = BlendMode::Opaque;
    // Turns the parts of a model that have about the first colour into the second, keeping their shading.
    Color recolorFrom = CLEAR;
    Color recolorTo = CLEAR;
    float hueShift = 0.0f;  // degrees
    float saturation = 1.0f;
    Color fill{1.0f, 1.0f, 1.0f, 0.0f};  // covers the surface by its alpha: silhouettes and flashes
    float unlit = 0.0f;
    float gloss = 0.0f;     // added to the model's own
    float outline = -1.0f;  // width in world units; negative gives creatures one and props none
    float sway = 0.0f;      // how far wind moves a point one unit above the model's origin
    float water = 0.0f;     // strength of moving ripples of light
    // A glow on the edges that turn away from the eye. Black is none, and a lower power is stronger.
    Color rimColor{0.0f, 0.0f, 0.0f, 1.0f};
    float rimPower = 10.0f;
    // The texture covers the model's bounds, seen along their thinnest side.
    Vector2 tiling{1.0f};
    Vector2 scroll{0.0f};  // textures per second
    bool isFogged = true;

    bool operator==(const SurfaceLook&) const = default;
};

// How a model's own colours are shown. Changing a material changes every renderer that shares it.
class Material : public Asset, public SurfaceLook {
public:
    static constexpr std::string_view FOLDER = "materials";

    Color color = WHITE;  // multiplies the model's colours
    Handle<Texture> texture;

    // Values by name: "_RimPower", "_Unlit", "_Outline", "_Sway", "_Saturation", "_HueShift"; "_Color", "_RimColor",
    // "_Fill"; "_MainTex". An unknown name reads as zero and is not written.
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, const Color& value);
    void SetTexture(std::string_view name, Handle<Texture> value);

    void CopyFrom(const Material& other);

private:
    AUTHORED(Material, Asset, color, texture, blend, recolorFrom, recolorTo, hueShift, saturation, fill, unlit, gloss,
             outline, sway, water, rimColor, rimPower, tiling, scroll, isFogged);
};

}  // namespace engine
