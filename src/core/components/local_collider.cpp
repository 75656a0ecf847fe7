/*
 * Finds the object's collider on creation and switches it on request; without one, Enable and
 * Disable do nothing.
 */
#include "core/components/local_collider.h"

#include "engine/physics/collider.h"

namespace game {

REGISTER(LocalCollider);

void LocalCollider::Enable() {
    if (mainCollider) mainCollider->SetEnabled(true);
}

void LocalCollider::Disable() {
    if (mainCollider) mainCollider->SetEnabled(false);
}

void LocalCollider::OnCreate() {
    mainCollider = Owner().GetComponent<Collider>();
}

}  // namespace game
