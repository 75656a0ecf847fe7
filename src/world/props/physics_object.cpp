/*
 * Makes the bodies non-kinematic and enables the colliders, or the reverse, skipping handles that
 * are empty.
 */
#include "world/props/physics_object.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"

namespace game {

REGISTER(PhysicsObject);

void PhysicsObject::SetPhysical(bool isPhysical) {
    for (Body* body : bodies) {
        if (body) body->SetKinematic(!isPhysical);
    }
    for (Collider* collider : colliders) {
        if (collider) collider->SetEnabled(isPhysical);
    }
}

}  // namespace game
