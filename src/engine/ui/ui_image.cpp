/*
 * Builds the quads of an image from its sprite, its texture or plain white. BuildMesh picks one of
 * three ways: nine cells for a sliced sprite, mirrored copies for a repeated one, and otherwise
 * one rectangle or a fan of wedges. A texture overrules the sprite and so takes the last way.
 * Setters invalidate the mesh, and those that change the native size also ask for a new layout.
 */
#include "engine/ui/ui_image.h"

#include "engine/render/texture.h"

namespace engine {
namespace {

// A multiple of eight, so that wedges end on a rectangle's corners.
constexpr int WEDGES_IN_A_TURN = 64;

// The point of the area's rim, or of the ellipse inside it, a share of a turn clockwise from the top.
Vector2 RimPoint(const Rect& area, float turn, bool isRound) {
    Vector2 direction(std::sin(2 * PI * turn), std::cos(2 * PI * turn));
    // Dividing by the larger part pushes the point out to the square: an eighth of a turn gives
    // (0.71, 0.71), which becomes the corner (1, 1).
    if (!isRound) direction /= std::max(std::abs(direction.x), std::abs(direction.y));
    return area.Center() + direction * area.Size() / 2.0f;
}

// The lower left corners of a sliced area's first, second and third cells, and its upper right corner.
std::array<Vector2, 4> SliceLines(const Rect& area, const Margins& borders, float scale) {
    return {area.Min(), area.Min() + Vector2(borders.left, borders.bottom) * scale,
            area.Max() - Vector2(borders.right, borders.top) * scale, area.Max()};
}

Rect SliceCell(const std::array<Vector2, 4>& lines, int column, int row) {
    return Rect::FromCorners({lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y});
}

}  // namespace

REGISTER(UiImage);

void UiImage::SetSprite(Sprite* value) {
    if (sprite == value) return;
    sprite = value;
    InvalidateMesh();
    RequestLayout();
}

Texture* UiImage::GetTexture() const {
    return texture;
}

void UiImage::SetTexture(Texture* value) {
    texture = value;
    InvalidateMesh();
    RequestLayout();
}

void UiImage::SetFillAmount(float value) {
    // Compared after clamping, so 1.5 on a full image changes nothing.
    if (Clamp01(value) == fillAmount) return;
    fillAmount = Clamp01(value);
    InvalidateMesh();
}

void UiImage::SetKeepAspect(bool value) {
    keepAspect = value;
    InvalidateMesh();
}

Vector2 UiImage::NativeSize() const {
    if (texture) return texture->NativeSize();
    return sprite ? sprite->NativeSize() : Vector2(0);
}

void UiImage::SetNativeSize() {
    if (texture || sprite) GetRect().SetSize(NativeSize());
}

void UiImage::BuildMesh(QuadMesh& target, const Rect& area, float density) {
    if (fill != FillMode::None && !(fillAmount > 0)) return;
    if (!texture && sprite && sprite->IsSliced()) {
        BuildSliced(target, area, density);
    } else if (!texture && sprite && isRepeatedSideways) {
        BuildRepeated(target, area, density);
    } else {
        BuildWhole(target, Fitted(area), density);
    }
}

// A fill shortens a sliced picture instead of cutting it, so that it keeps both of its ends.
void UiImage::BuildSliced(QuadMesh& target, const Rect& area, float density) const {
    const Rect shown = FilledPart(area);
    const Rect native = Rect::FromCorners(Vector2(0), sprite->NativeSize());
    const Vector2 fixed = sprite->Borders().Total();

    float scale = borderScale;
    // Without borders across an axis the picture fits it exactly: 64 high in a rect of 32 gives a
    // scale of 0.5, and the ends shrink alike.
    if (fixed.y == 0) scale = area.height / native.height;
    if (fixed.x == 0) scale = area.width / native.width;
    // Asked for before the limit below, so that the region does not depend on how much is filled.
    const TextureRegion whole = sprite->Region(density * scale);
    for (const int axis : {0, 1}) {
        // Keeps opposite borders from overlapping: 64 of borders in a width of 20 are scaled to at
        // most 0.3125.
        if (fixed[axis] > 0) scale = std::min(scale, shown.Size()[axis] / fixed[axis]);
    }

    const std::array<Vector2, 4> lines = SliceLines(shown, sprite->Borders(), scale);
    std::array<Vector2, 4> uvLines = SliceLines(native, sprite->Borders(), 1);
    for (Vector2& line : uvLines) line = whole.Map(native, line);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect cell = SliceCell(lines, column, row);
            target.AddRect({whole.texture, SliceCell(uvLines, column, row)}, cell, cell, Look());
        }
    }
}

void UiImage::BuildWhole(QuadMesh& target, const Rect& area, float density) const {
    TextureRegion region{texture};
    if (!texture && sprite) {
        const Vector2 stretch = area.Size() / glm::max(sprite->NativeSize(), 1.0f);
        region = sprite->Region(density * std::max(stretch.x, stretch.y));
    } else if (!texture) {
        region = SpriteAtlas::White();
    }
    if (fill != FillMode::Radial && !isRound) return target.AddRect(region, area, FilledPart(area), Look());

    const float turn = fill == FillMode::Radial ? Clamp01(fillAmount) : 1;
    const float direction = isFillReversed ? -1 : 1;
    // Stops the last wedge at the end of the fill: a turn of 0.3 takes 20 wedges, the last from
    // 19/64 to 0.3. A negative turn runs anticlockwise.
    const auto rim = [&](int wedge) {
        return RimPoint(area, direction * std::min(static_cast<float>(wedge) / WEDGES_IN_A_TURN, turn), isRound);
    };
    for (int wedge = 0; wedge < CeilToInt(turn * WEDGES_IN_A_TURN); ++wedge) {
        target.AddWedge(region, area, rim(wedge), rim(wedge + 1), Look());
    }
}

void UiImage::BuildRepeated(QuadMesh& target, const Rect& area, float density) const {
    const Vector2 native = glm::max(sprite->NativeSize(), 1.0f);
    const float scale = area.height / native.y;
    const float width = native.x * scale;
    const TextureRegion region = sprite->Region(density * scale);
    // Starting at the right edge with a negative width reads the region backwards.
    const TextureRegion mirrored{region.texture, {region.uv.Max().x, region.uv.y, -region.uv.width, region.uv.height}};
    // The copies on each side of the middle one: in an area 500 wide with pictures of 200, 300 /
    // 400 rounds up to 1, so three copies cover 600. The zero keeps the middle copy in an area
    // narrower than the picture.
    const int copies = std::max(0, CeilToInt((area.width - width) / (2 * width)));
    for (int copy = -copies; copy <= copies; ++copy) {
        const Rect picture{area.Center().x + (copy - 0.5f) * width, area.y, width, area.height};
        const Rect shown = Rect::FromCorners({std::max(picture.x, area.x), area.y},
                                             {std::min(picture.Max().x, area.Max().x), area.Max().y});
        target.AddRect(copy % 2 == 0 ? region : mirrored, picture, shown, Look());
    }
}

OverlayVertex UiImage::Look() const {
    OverlayVertex look;
    look.color = GetColor().WithAlpha(1);
    return look;
}

Rect UiImage::Fitted(const Rect& area) const {
    const Vector2 native = NativeSize();
    if (!keepAspect || texture || native.x <= 0 || native.y <= 0) return area;
    // A picture of 200 by 100 in a square of 100 takes the smaller ratio, 0.5, and becomes 100 by
    // 50 about the centre.
    const Vector2 half = native / 2.0f * std::min(area.width / native.x, area.height / native.y);
    return Rect::FromCorners(area.Center() - half, area.Center() + half);
}

Rect UiImage::FilledPart(const Rect& area) const {
    if (fill != FillMode::Horizontal && fill != FillMode::Vertical) return area;
    const int axis = fill == FillMode::Horizontal ? 0 : 1;
    Vector2 empty(0);
    // At 0.25 of a width of 200 the empty part is 150, taken from the right, or from the left when
    // reversed.
    empty[axis] = area.Size()[axis] * (1 - Clamp01(fillAmount));
    return isFillReversed ? Rect::FromCorners(area.Min() + empty, area.Max())
                          : Rect::FromCorners(area.Min(), area.Max() - empty);
}

}  // namespace engine
