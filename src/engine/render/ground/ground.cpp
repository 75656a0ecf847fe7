/*
 * Hands a flat sheet to the draw list builder, if it has a style and its bounds touch the view, by
 * stretching the object's matrix to the tile's size.
 */
#include "engine/render/ground/ground.h"

#include "engine/render/drawing/draw_list_builder.h"
#include "engine/render/ground/ground_style.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

// Neighbours overlap by this much, so that rounding leaves no cracks between them.
constexpr float TILE_OVERLAP = 0.02f;

}  // namespace

REGISTER(Ground);

Bounds Ground::WorldBounds() const {
    return Bounds{ZERO, Vector3(size.x, 0.0f, size.y) * 0.5f}.Transformed(Owner().WorldMatrix());
}

void Ground::Submit(DrawListBuilder& builder) {
    if (!style || !builder.CurrentView().frustum.Touches(WorldBounds())) {
        return;
    }
    MarkVisible();
    Matrix4 transform = Owner().WorldMatrix();
    // Columns 0 and 2 are the object's x and z axes. A size of 20 becomes 20.02, so each side
    // reaches 0.01 beyond the tile.
    transform[0] *= size.x + TILE_OVERLAP;
    transform[2] *= size.y + TILE_OVERLAP;
    builder.AddGround(style, transform);
}

void Ground::Validate(Faults& faults) const {
    faults.Require(size.x > 0.0f && size.y > 0.0f, "size must be above 0");
}

}  // namespace engine
