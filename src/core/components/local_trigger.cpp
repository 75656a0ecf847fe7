/*
 * Re-raises the engine's trigger callbacks as events and lets other code switch the collider.
 */
#include "core/components/local_trigger.h"

#include "engine/physics/collider.h"

namespace game {

REGISTER(LocalTrigger);

Collider* LocalTrigger::GetCollider() const {
    return mainCollider;
}

void LocalTrigger::Enable() {
    if (mainCollider) mainCollider->SetEnabled(true);
}

void LocalTrigger::Disable() {
    if (mainCollider) mainCollider->SetEnabled(false);
}

void LocalTrigger::OnCreate() {
    // An authored collider takes precedence over the object's own.
    if (!mainCollider) mainCollider = Owner().GetComponent<Collider>();
}

void LocalTrigger::OnTriggerEnter(Collider& other) {
    // The own collider goes first, so a shared listener can tell which one was touched.
    OnEnterTrigger.Raise(*mainCollider, other);
}

void LocalTrigger::OnTriggerExit(Collider& other) {
    OnExitTrigger.Raise(*mainCollider, other);
}

}  // namespace game
