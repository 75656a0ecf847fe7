/*
 * Runs the key object itself: it starts the idle look, checks every frame whether the key is on or
 * near the screen, and passes touches on as an event. ChestKeySpawner decides what a touch means
 * and works the remaining switches.
 */
#include "world/keys/chest_key.h"

#include "core/camera/camera_controller.h"
#include "creatures/effects/effect_handler.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"

namespace game {

REGISTER(ChestKey);

void ChestKey::OnStart() {
    if (animator) animator->SetTrigger(ANIMATOR_IDLE_TRIGGER_NAME);
    EnableIdleEffect(true);
}

void ChestKey::OnUpdate() {
    const Vector3 point = CameraController::Instance().GetCamera().WorldToViewportPoint(Owner().Position());
    // Viewport coordinates run from 0 to 1 across the screen. With an offset of 0.1, a key at x
    // 1.05 still counts as seen and one at 1.2 does not.
    isVisible =
        std::max(point.x, point.y) < 1.f + cameraBoundsOffset && std::min(point.x, point.y) > -cameraBoundsOffset;
}

void ChestKey::OnTriggerEnter(Collider& other) {
    EnableIdleEffect(false);
    OnTriggerEnterAction.Raise(other);
}

void ChestKey::PlayPickupEffect() {
    // The copy is placed in the world and not under the key, so it stays behind when the key flies
    // off.
    if (pickUpEffect) Instantiate(*pickUpEffect, Owner().Position(), pickUpEffect->Owner().Rotation()).PlayEffect(true);
}

void ChestKey::DisableKey() {
    EnableIdleEffect(false);
    Owner().SetActive(false);
}

void ChestKey::EnableCollider(bool isEnabled) {
    collider->SetEnabled(isEnabled);
}

void ChestKey::EnableAnimator(bool isEnabled) {
    if (animator) animator->SetEnabled(isEnabled);
}

void ChestKey::EnableIdleEffect(bool isEnable) {
    if (isEnable) {
        effectHandler->PlayLoopingEffect(true);
    } else {
        effectHandler->StopEffect();
    }
}

void ChestKey::ChangeAlingment(ParticleAlignment alignment) {
    for (ParticleSystem* particles : effectHandler->ParticleSystems()) particles->alignment = alignment;
}

}  // namespace game
