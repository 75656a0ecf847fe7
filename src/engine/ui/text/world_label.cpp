/*
 * Draws a label in the world as an overlay of its own, placed by its object's layer and position,
 * through the shared quad queue.
 */
#include "engine/ui/text/world_label.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/drawing/quad_queue.h"

namespace engine {

REGISTER(WorldLabel);

OverlayPlacement WorldLabel::Placement() const {
    return {.space = OverlaySpace::World,
            .layer = Owner().Layer(),
            .sortingOrder = sortingOrder,
            .position = Owner().Position(),
            .isAlwaysOnTop = isAlwaysOnTop};
}

void WorldLabel::Draw(OverlayBatch& batch) {
    QuadQueue::Placement placement;
    // The default box of 400 by 100 becomes 4 by 1 units.
    placement.toWorld = Owner().WorldMatrix() * Compose(ZERO, NO_ROTATION, ONE / POINTS_PER_UNIT);
    QuadQueue::Shared().Add(*this, placement);
    QuadQueue::Shared().Flush(batch);
}

}  // namespace engine
