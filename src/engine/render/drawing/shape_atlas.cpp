/*
 * Paints small pale shapes into the cells of one texture and works out where to read them.
 * PaintAtlas calls one painter for each pixel it fills; the painter gets a point in the cell, with
 * y upwards, and answers with opacity and brightness. Many painters first find a signed distance,
 * negative inside, and turn it into a soft edge. Sheet makes the texture object at its first call,
 * but the pixels wait for PreparePixels. PaintAtlas and Coordinates must agree on cell size,
 * margin and row order, or quads show the wrong part of the sheet.
 */
#include "engine/render/drawing/shape_atlas.h"

#include <array>
#include <cmath>
#include <memory>

#include "engine/object/global.h"
#include "engine/render/overlay_batch.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr int CELL_PIXELS = 96;
constexpr int CELL_MARGIN = 4;
constexpr int ATLAS_COLUMNS = 5;
constexpr int ATLAS_ROWS = 4;
// A painter's unit length is 96 / 2 - 4 = 44 pixels. The margin left around it keeps filtering,
// above all in the smaller mipmaps, from mixing in the next cell.
constexpr float CELL_REACH = CELL_PIXELS / 2.0f - CELL_MARGIN;
constexpr float FULL_TURN = 6.2831853f;

// A painter that returns only an alpha leaves the brightness at 1, so the tint shows unchanged.
struct Ink {
    float alpha = 0.0f;
    float brightness = 1.0f;
};

// Coverage of a shape whose signed distance, negative inside, is given.
float Inside(float distance) {
    // The edge is 0.04 wide, which is 0.04 * 44 = 1.8 pixels of the atlas.
    return 1.0f - glm::smoothstep(-0.02f, 0.02f, distance);
}

float Disc(Vector2 p, Vector2 center, float radius) {
    return glm::distance(p, center) - radius;
}

float Falloff(float from, float to, float value) {
    return 1.0f - glm::smoothstep(from, to, value);
}

// A little darker towards the lower right, which makes a flat shape look round.
float Rounded(Vector2 p) {
    return 1.0f - 0.16f * glm::smoothstep(0.7f, 1.3f, glm::distance(p, Vector2(-0.25f, 0.3f)));
}

// Folds the plane into half of one 72 degree sector, measured from straight up, so that one edge
// stands for all ten: 80 degrees becomes 8. The tip is then moved to the origin, and the cross
// product with the edge's direction tells outside from inside.
float StarDistance(Vector2 p, float size) {
    const float sector = FULL_TURN / 5.0f;
    const float angle = std::abs(glm::mod(std::atan2(p.x, p.y) + sector / 2.0f, sector) - sector / 2.0f);
    const Vector2 folded = glm::length(p) * Vector2(std::sin(angle), std::cos(angle)) - Vector2(0.0f, size);
    const Vector2 side = glm::normalize(Vector2(0.5f, -0.87f));
    const float distance = glm::length(folded - side * std::max(glm::dot(folded, side), 0.0f));
    return side.x * folded.y - side.y * folded.x > 0.0f ? distance : -distance;
}

// A round foot that runs to a point at the top.
float Teardrop(Vector2 p, float radius) {
    // Puts the lowest point of the round end at -0.95 whatever the radius: 0.55 gives a centre at
    // -0.4.
    const float foot = radius - 0.95f;
    const float rise = glm::clamp((p.y - foot) / (0.92f - foot), 0.0f, 1.0f);
    // Measures from the nearest height on a spine between foot and tip, with a radius that shrinks
    // to zero at the tip. The last 0.02 keeps the tip from vanishing.
    return glm::length(Vector2(p.x, p.y - glm::mix(foot, 0.92f, rise))) -
           radius * (1.0f - rise * rise) * (1.0f - 0.35f * rise * rise) - 0.02f;
}

Ink PaintGlow(Vector2 p) {
    // The corners of a cell lie beyond radius 1, where the cube would be negative without this
    // clamp.
    const float left = std::max(1.0f - glm::dot(p, p), 0.0f);
    return {left * left * left};
}

Ink PaintDot(Vector2 p) {
    return {Inside(glm::length(p) - 0.94f), Rounded(p)};
}

Ink PaintRing(Vector2 p) {
    const float radius = glm::length(p);
    return {Inside(radius - 0.96f) *
            (0.7f * glm::smoothstep(0.82f, 0.86f, radius) + 0.3f * glm::smoothstep(0.5f, 0.86f, radius))};
}

Ink PaintBubble(Vector2 p) {
    const float film = Inside(glm::length(p) - 0.94f) * (0.14f + 0.7f * glm::smoothstep(0.66f, 0.9f, glm::length(p)));
    return {std::max(film, Inside(std::min(Disc(p, {-0.33f, 0.38f}, 0.19f), Disc(p, {0.38f, -0.4f}, 0.08f))))};
}

Ink PaintStar(Vector2 p) {
    // Taking 0.13 off the distance rounds the star's corners and lets its tips reach 0.82 + 0.13 =
    // 0.95.
    const float distance = StarDistance(p, 0.82f) - 0.13f;
    return {Inside(distance), 0.86f + 0.14f * Inside(distance + 0.12f)};
}

Ink PaintSparkle(Vector2 p) {
    // A power below 1 bends the sides inwards: the arms reach 1 along the axes, but on the
    // diagonal x and y end near 0.28.
    const float arms = Inside((std::pow(std::abs(p.x), 0.55f) + std::pow(std::abs(p.y), 0.55f) - 1.0f) * 0.4f);
    return {std::max(arms, 0.45f * PaintGlow(p * 1.2f).alpha)};
}

Ink PaintLeaf(Vector2 p) {
    const float x = p.x - 0.12f * p.y * p.y;
    const float vein = Inside(std::abs(x) - 0.035f);
    // Mirroring x makes one disc do the work of two, whose overlap is the leaf, 1.18 - 0.7 = 0.48
    // to each side of the vein.
    return {Inside(Disc({std::abs(x), p.y}, {-0.7f, 0.0f}, 1.18f)), (x > 0.0f ? 0.86f : 1.0f) - 0.14f * vein};
}

Ink PaintConfetti(Vector2 p) {
    return {Inside(glm::length(glm::max(glm::abs(p) - Vector2(0.38f, 0.8f), 0.0f)) - 0.12f)};
}

Ink PaintPuff(Vector2 p) {
    float distance = glm::length(p) - 0.62f;
    for (int lobe = 0; lobe < 6; ++lobe) {
        const float angle = static_cast<float>(lobe) * FULL_TURN / 6.0f + 0.25f * static_cast<float>(lobe % 3);
        distance = std::min(distance,
                            Disc(p, 0.5f * Vector2(std::cos(angle), std::sin(angle)), lobe % 2 == 0 ? 0.44f : 0.37f));
    }
    return {Falloff(-0.05f, 0.03f, distance), Rounded(p * 1.1f)};
}

Ink PaintDrop(Vector2 p) {
    return {Inside(Teardrop({p.x, -p.y}, 0.55f)), Rounded(p)};
}

Ink PaintHeart(Vector2 p) {
    const Vector2 half(std::abs(p.x), p.y);
    // A square stood on its corner forms the lower part. With its rounding its half side is 0.44 +
    // 0.08 = 0.52, the radius of the discs that sit on its upper sides, so the outlines join
    // smoothly.
    const Vector2 turned = Vector2(half.x + half.y + 0.12f, half.y + 0.12f - half.x) * 0.7071f;
    const float tip = glm::length(glm::max(glm::abs(turned) - 0.44f, 0.0f)) - 0.08f;
    return {Inside(std::min(Disc(half, {0.37f, 0.25f}, 0.52f), tip)), Rounded(p)};
}

Ink PaintCoin(Vector2 p) {
    const float radius = glm::length(p);
    // The face is the inner disc without the star. It is drawn at 0.85 and the outer rim at 0.72,
    // so the star stands out at full brightness.
    const float face = Inside(radius - 0.68f) * (1.0f - Inside(StarDistance(p, 0.42f) - 0.07f));
    return {Inside(radius - 0.95f), 1.0f - 0.15f * face - 0.28f * Inside(0.86f - radius)};
}

Ink PaintShard(Vector2 p) {
    // The largest of four half-plane distances is negative only where all four are, which leaves a
    // convex piece.
    const float distance = std::max({0.85f * p.x + 0.5f * p.y - 0.5f, -0.8f * p.x + 0.6f * p.y - 0.55f,
                                     -0.5f * p.x - 0.86f * p.y - 0.55f, 0.7f * p.x - 0.7f * p.y - 0.65f});
    return {Inside(distance), p.x + 0.3f * p.y > 0.0f ? 0.8f : 1.0f};
}

Ink PaintFlame(Vector2 p) {
    return {Falloff(-0.14f, 0.02f, Teardrop({p.x + 0.07f * std::sin(p.y * 4.0f), p.y}, 0.62f))};
}

Ink PaintRays(Vector2 p) {
    // Ten whole waves fit into a full turn, so the beams show no seam where atan2 jumps from pi to
    // -pi.
    const float beams = glm::smoothstep(-0.1f, 0.35f, std::sin(10.0f * std::atan2(p.y, p.x)));
    return {std::max(beams * Falloff(0.15f, 1.0f, glm::length(p)), PaintGlow(p * 1.8f).alpha)};
}

Ink PaintStreak(Vector2 p) {
    return {Inside(std::abs(p.x) - 0.22f * (1.0f - p.y * p.y) * (1.0f + 0.5f * p.y) + 0.02f)};
}

Ink PaintShadow(Vector2 p) {
    return {Falloff(0.5f, 1.0f, glm::length(p))};
}

Ink PaintRibbon(Vector2 p) {
    return {Falloff(0.55f, 1.0f, std::abs(p.y))};
}

Image PaintAtlas() {
    // The position in this list is the cell number. PaintShadow must stay at 16 and PaintRibbon at
    // 17, to match SHADOW and RIBBON.
    constexpr std::array PAINTERS{PaintGlow,  PaintDot,      PaintRing, PaintBubble, PaintStar,   PaintSparkle,
                                  PaintLeaf,  PaintConfetti, PaintPuff, PaintDrop,   PaintHeart,  PaintCoin,
                                  PaintShard, PaintFlame,    PaintRays, PaintStreak, PaintShadow, PaintRibbon};
    Image image(ATLAS_COLUMNS * CELL_PIXELS, ATLAS_ROWS * CELL_PIXELS);
    for (int cell = 0; cell < static_cast<int>(PAINTERS.size()); ++cell) {
        // The outermost pixels of a cell are not painted. The others reach a little past 1, to
        // 46.5 / 44 = 1.06, so filtering at a quad's border still finds the shape.
        for (int y = 1; y < CELL_PIXELS - 1; ++y) {
            for (int x = 1; x < CELL_PIXELS - 1; ++x) {
                const Ink ink = PAINTERS[cell]((Vector2(x, y) + 0.5f - CELL_PIXELS / 2.0f) / CELL_REACH);
                const PackedColor color(Color(ink.brightness, ink.brightness, ink.brightness, ink.alpha));
                // Cells and their y count from the bottom, image rows from the top: y = 1 in cell
                // 7, which is in the second row of cells, lands in row 383 - 97 = 286.
                const int row = image.height - 1 - (cell / ATLAS_COLUMNS * CELL_PIXELS + y);
                std::ranges::copy(std::array{color.r, color.g, color.b, color.a},
                                  image.At(cell % ATLAS_COLUMNS * CELL_PIXELS + x, row));
            }
        }
    }
    return image;
}

// Painted only when a frame is first rasterised with it.
class AtlasTexture : public Texture {
public:
    AtlasTexture() { SetMipmapped(true); }

    void PreparePixels() override {
        // Pixels that are already there are kept, so later calls cost nothing.
        if (Pixels().empty()) {
            SetImage(PaintAtlas());
        }
    }
};

Global<std::unique_ptr<AtlasTexture>> atlasTexture;

}  // namespace

const Texture& ShapeAtlas::Sheet() {
    if (!*atlasTexture) {
        *atlasTexture = std::make_unique<AtlasTexture>();
    }
    return **atlasTexture;
}

Vector2 ShapeAtlas::Coordinates(int cell, const Vector2& point) {
    // Cell 7 is in column 2 and row 1, so its middle is at (2.5 / 5, 1.5 / 4) = (0.5, 0.375).
    const Vector2 middle(static_cast<float>(cell % ATLAS_COLUMNS) + 0.5f,
                         static_cast<float>(cell / ATLAS_COLUMNS) + 0.5f);
    return (middle + point * (CELL_REACH / CELL_PIXELS)) / Vector2(ATLAS_COLUMNS, ATLAS_ROWS);
}

void ShapeAtlas::AddQuad(OverlayBatch& batch, int cell, const Vector3& center, const Vector3& right, const Vector3& up,
                         const Color& color, float glow) {
    batch.AddRectangle(&Sheet(), center, right, up, Coordinates(cell, Vector2(-1.0f)), Coordinates(cell, Vector2(1.0f)),
                       color, glow);
}

}  // namespace engine
