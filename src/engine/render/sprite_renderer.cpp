/*
 * Draws a flat picture as one rectangle, or as a row of them when it has side copies. Submit tests
 * the bounds of the whole row against the view and hands the sprite to the builder; DrawFlat later
 * adds the rectangles to a batch. Both take their measure from HalfSize, which keeps culling and
 * drawing in step.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/drawing/draw_list_builder.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"

namespace engine {

REGISTER(SpriteRenderer);

// A size with either part set wins. Otherwise a picture 200 pixels wide gives a half width of 200
// * 0.5 / 100 = 1 unit, and no picture gives a 1 by 1 square.
Vector2 SpriteRenderer::HalfSize() const {
    if (size != Vector2(0.0f)) {
        return size * 0.5f;
    }
    return sprite ? sprite->NativeSize() * (0.5f / PIXELS_PER_UNIT) : Vector2(0.5f);
}

Bounds SpriteRenderer::WorldBounds() const {
    const Vector2 half = HalfSize() * Vector2(static_cast<float>(2 * sideCopies + 1), 1.0f);
    return Bounds{ZERO, Vector3(half, 0.0f)}.Transformed(Owner().WorldMatrix());
}

void SpriteRenderer::Submit(DrawListBuilder& builder) {
    const Bounds bounds = WorldBounds();
    if (color.a > 0.0f && builder.CurrentView().frustum.Touches(bounds.center, Length(bounds.extents))) {
        MarkVisible();
        builder.AddFlat(*this, bounds.center);
    }
}

void SpriteRenderer::DrawFlat(OverlayBatch& batch, const View& view) {
    const Matrix4& transform = Owner().WorldMatrix();
    const Vector2 half = HalfSize() * Vector2(flipX ? -1.0f : 1.0f, 1.0f);
    const Vector3 right = facesCamera ? view.right * Owner().WorldScale().x : Vector3(transform[0]);
    const Vector3 up = facesCamera ? view.up * Owner().WorldScale().y : Vector3(transform[1]);
    for (int copy = -sideCopies; copy <= sideCopies; ++copy) {
        // Odd copies are mirrored. The remainder of a negative odd number is -1, so the test is
        // against 0 and not 1.
        const float mirror = copy % 2 == 0 ? 1.0f : -1.0f;
        const Vector3 center = Vector3(transform[3]) + right * (2.0f * half.x * static_cast<float>(copy));
        batch.AddRectangle(sprite, center, right * half.x * mirror, up * half.y, Vector2(0.0f), Vector2(1.0f), color,
                           glow);
    }
}

void SpriteRenderer::Validate(Faults& faults) const {
    faults.Require(sideCopies >= 0, "sideCopies must not be below 0");
}

}  // namespace engine
