#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/math.h"
#include "engine/object/handle.h"

namespace engine {

class Texture;

// Four bytes of colour with straight alpha.
struct PackedColor {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    PackedColor() = default;
    PackedColor(const Color& color) : r(Pack(color.r)), g(Pack(color.g)), b(Pack(color.b)), a(Pack(color.a)) {}

private:
    static std::uint8_t Pack(float value) {
        return static_cast<std::uint8_t>(glm::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
    }
};

struct OverlayVertex {
    Vector3 position{0.0f};  // world space, which on a screen overlay is pixels
    Vector2 uv{0.0f};        // (0, 0) is the texture's lower left
    PackedColor color;

    // The rest is read only when the texture is a distance field (PixelFormat::Single, 1 deep inside, 0 far outside).
    PackedColor outlineColor;
    float edge = 0.5f;         // the field's value at which the fill ends; lower is bolder
    float outlineEdge = 0.5f;  // and at which the outline ends; equal to `edge` for none
    float softness = 0.0f;     // blur of the outer edge in field units, for shadows

    // 0 covers what lies beneath, 1 adds light to it.
    float glow = 0.0f;
};

// Gathers the flat geometry of one frame. Triangles are drawn in the order given, from both sides, and
// neighbours that share a texture and a clip become one draw call. A null texture is plain white.
class OverlayBatch {
public:
    static constexpr Vector4 NO_CLIP{-1e9f, -1e9f, 1e9f, 1e9f};

    // Hides what lies outside a rectangle of world x and y. Each overlay starts without one.
    void SetClip(const Vector2& min, const Vector2& max);
    void ClearClip();

    // Four vertices make a quad, in order around it.
    void AddQuads(const Texture* texture, std::span<const OverlayVertex> corners);
    // One quad of one colour; `right` and `up` reach from its centre to its sides.
    void AddRectangle(const Texture* texture, const Vector3& center, const Vector3& right, const Vector3& up,
                      const Vector2& uvMin, const Vector2& uvMax, const Color& color, float glow);

    // One draw call's worth of triangles.
    struct Run {
        Handle<Texture> texture;
        Vector4 clip{0.0f};
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    void Clear();
    // Keeps what follows out of the runs so far, and returns their number.
    std::size_t Cut();
    std::span<const OverlayVertex> Vertices() const { return vertices; }
    std::span<const std::uint32_t> Indices() const { return indices; }
    std::span<const Run> Runs() const { return runs; }

private:
    Run& RunFor(const Texture* texture);

    std::vector<OverlayVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Run> runs;
    std::size_t closedRuns = 0;
    Vector4 clip = NO_CLIP;
    const Texture* lastTexture = nullptr;
};

}  // namespace engine
