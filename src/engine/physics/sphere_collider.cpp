/*
 * Gives a sphere its world center and a radius scaled by the largest absolute axis scale, so
 * mirrored objects keep a positive size.
 */
#include "engine/physics/sphere_collider.h"

#include "engine/physics/simulation/volume.h"
#include "engine/scene/scene_object.h"

namespace engine {

REGISTER(SphereCollider);

void SphereCollider::SetRadius(float newRadius) {
    radius = newRadius;
    Reshape();
}

void SphereCollider::Describe(Volume& volume) const {
    const Vector3 scale = glm::abs(Owner().WorldScale());
    volume.SetSphere(Owner().TransformPoint(center), radius * std::max({scale.x, scale.y, scale.z}));
}

}  // namespace engine
