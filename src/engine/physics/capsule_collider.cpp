/*
 * Turns the authored capsule into two world-space cap centres and a radius, which follows the
 * larger scale across its axis.
 */
#include "engine/physics/capsule_collider.h"

#include "engine/physics/simulation/volume.h"
#include "engine/scene/scene_object.h"

namespace engine {

REGISTER(CapsuleCollider);

void CapsuleCollider::Describe(Volume& volume) const {
    const int along = static_cast<int>(axis);
    const Vector3 scale = glm::abs(Owner().WorldScale());
    const float worldRadius = radius * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
    Vector3 toCap(0);
    // Height 2 and radius 0.5 at scale 1 give 0.5; a capsule shorter than its two caps gives 0, a
    // sphere.
    toCap[along] = std::max(0.f, height * scale[along] / 2 - worldRadius);
    toCap = Owner().Rotation() * toCap;
    const Vector3 middle = Owner().TransformPoint(center);
    volume.SetCapsule(middle - toCap, middle + toCap, worldRadius);
}

}  // namespace engine
