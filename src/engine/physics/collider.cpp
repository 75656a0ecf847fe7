/*
 * Lists a collider's proxy in the physics world while it is enabled, and marks that proxy stale
 * when the object or its role changes. ClosestPoint and WorldBounds go round the proxy and
 * describe a fresh volume, so they also answer for a collider that is switched off.
 */
#include "engine/physics/collider.h"

#include "engine/physics/body.h"
#include "engine/physics/simulation/physics_world.h"
#include "engine/scene/scene_object.h"

namespace engine {

REGISTER(Collider);

Collider::Collider() = default;
// Defaulted here because the unique_ptr needs the complete ColliderProxy.
Collider::~Collider() = default;

void Collider::OnEnable() {
    // The proxy survives a disable and is used again.
    if (!proxy) proxy = std::make_unique<ColliderProxy>(*this);
    PhysicsWorld::Get().Add(*proxy);
}

void Collider::OnDisable() {
    PhysicsWorld::Get().Remove(*proxy);
}

void Collider::SetTrigger(bool trigger) {
    if (isTrigger == trigger) return;
    isTrigger = trigger;
    Reconsider();
}

Handle<Body> Collider::AttachedBody() const {
    return Owner().GetComponentInParent<Body>();
}

Vector3 Collider::ClosestPoint(Vector3 point) const {
    Volume volume;
    Describe(volume);
    return volume.ClosestPoint(point);
}

Bounds Collider::WorldBounds() const {
    Volume volume;
    Describe(volume);
    return Bounds::FromCorners(FromBullet(volume.Box().Mins()), FromBullet(volume.Box().Maxs()));
}

void Collider::Reshape() {
    if (proxy) PhysicsWorld::Get().MarkStale(*proxy);
}

void Collider::Reconsider() {
    if (proxy) proxy->isRoleStale = true;
    Reshape();
}

}  // namespace engine
