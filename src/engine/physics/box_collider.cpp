/*
 * Gives the volume a world-space box; the absolute value keeps its half extents positive under a
 * mirrored scale.
 */
#include "engine/physics/box_collider.h"

#include "engine/physics/simulation/volume.h"
#include "engine/scene/scene_object.h"

namespace engine {

REGISTER(BoxCollider);

void BoxCollider::Describe(Volume& volume) const {
    volume.SetBox(Owner().TransformPoint(center), Owner().Rotation(), glm::abs(size * Owner().WorldScale()) / 2.f);
}

}  // namespace engine
