#pragma once

#include "core/game.h"

namespace engine {
class Animator;
enum class ParticleAlignment;
}  // namespace engine

namespace game {

class EffectHandler;

// The key that lies in a level. ChestKeySpawner places it and decides who may take it.
class ChestKey : public Component {
public:
    static constexpr std::string_view ANIMATOR_IDLE_TRIGGER_NAME = "Idle";

    Event<Collider&> OnTriggerEnterAction;

    // Whether the main camera saw it, or nearly, in its last frame.
    bool IsVisible() const { return isVisible; }
    void PlayPickupEffect();
    void DisableKey();
    void EnableCollider(bool isEnabled);
    void EnableAnimator(bool isEnabled);
    void EnableIdleEffect(bool isEnable);
    void ChangeAlingment(ParticleAlignment alignment);

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    Handle<Animator> animator;
    Handle<EffectHandler> effectHandler;  // loops while the key waits
    Handle<EffectHandler> pickUpEffect;   // a template
    float cameraBoundsOffset = 0.f;       // viewport units beyond the screen that still count as seen
    Handle<Collider> collider;

    bool isVisible = false;

    AUTHORED(ChestKey, Component, animator, effectHandler, pickUpEffect, cameraBoundsOffset, collider);
};

}  // namespace game
