/*
 * Passes the engine's trigger and collision callbacks on as events, so that other objects can
 * listen to them.
 */
#include "world/controllers/event_collider.h"

#include "engine/physics/collider.h"
#include "engine/physics/collision.h"

namespace game {

REGISTER(EventCollider);

void EventCollider::OnTriggerEnter(Collider& other) {
    OnTrigger.Raise(other);
}

void EventCollider::OnCollisionEnter(const Collision& collision) {
    OnCollision.Raise(collision);
}

}  // namespace game
