/*
 * Sets a creature up and keeps its visible parts, animator and events in step. OnCreate gathers
 * the parts, picks the update passes by movement type and fills health and speed; OnStart takes
 * the starting pose; Initialize applies what the spawner chooses. Later, ToggleRenderers shows or
 * hides the parts together, and for a pooled model it also swaps in that model's animator and
 * applies again the material and animation value remembered from earlier calls.
 */
#include "creatures/creature/creature.h"

#include "core/audio/requesters/base_audio_requester.h"
#include "core/update/update_enum.h"
#include "creatures/creature/part_lists.h"
#include "creatures/effects/create_visual_on_enable_component.h"
#include "creatures/effects/creature_visual_container.h"
#include "creatures/effects/effect_handler.h"
#include "engine/animation/animation_controller.h"
#include "engine/animation/animator.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/model_renderer.h"
#include "engine/render/renderer.h"
#include "interface/hud/world/health_bar.h"
#include "world/chunks/components/new_dynamic_chunk_component.h"

namespace game {

REGISTER(Creature);

namespace {

// One looping system that starts on enable is enough; empty handles are skipped.
bool RunsByItself(const EffectHandler& effect) {
    return std::ranges::any_of(effect.ParticleSystems(), [](const Handle<ParticleSystem>& system) {
        return system && system->isLooping && system->playOnEnable;
    });
}

}  // namespace

void Creature::OnCreate() {
    CollectParts();
    ChooseUpdatePasses();
    UpdatedObject::OnCreate();
    currentHealth = health;
    currentSpeed = speed;
}

void Creature::CollectParts() {
    CollectIfEmpty(creatureTypes, Owner());
    CollectIfEmpty<ModelRenderer>(renderers, Owner(), [](const ModelRenderer&) { return true; });
    CollectIfEmpty<ParticleSystem>(particleRenderers, Owner(), [](const ParticleSystem&) { return true; });
    // ToggleRenderers starts the loops of this list each time the creature is shown, so one-shot
    // effects are left out.
    CollectIfEmpty<EffectHandler>(creatureEffectHandlers, Owner(), RunsByItself);
}

void Creature::ChooseUpdatePasses() {
    switch (movementType) {
        // Keeps the updateType it already has.
        case MovementType::Transform: break;
        case MovementType::Physics:
            updateType = UpdateEnum::Update | UpdateEnum::FixedUpdate;
            // A kinematic body would ignore forces.
            rigidbody->SetKinematic(false);
            break;
        case MovementType::NavMesh: updateType = UpdateEnum::Update; break;
        case MovementType::None: updateType = UpdateEnum::None; break;
    }
}

void Creature::OnStart() {
    turn.Reset(Owner().Forward());
    lastPosition = Owner().Position();
}

void Creature::OnDisable() {
    ShowHealthBar(false);
}

void Creature::OnDestroy() {
    UpdatedObject::OnDestroy();
    DestroyOwner(healthBar);
}

void Creature::Initialize(float speedAnimationValue, bool isSettingMaterial, Material* material) {
    InitializePositionAndForwardRotation();
    SetConstSpeedAnimationValue(speedAnimationValue, true);
    // Kept so that AdoptPooledModel can apply it to a model that arrives later.
    fishFoodSpeedAnimationValue = speedAnimationValue;
    if (isSettingMaterial) SetMaterial(material);
    if (isHealthBarConstant) SetupHealthBar();
    // The spawner may still move the creature before its first step.
    isCachedPositionAndRotationInitialized = false;
}

void Creature::OverrideDynamicComponents(const NewDynamicChunkComponent& component) {
    if (animator && component.animatorController) {
        animator->SetController(component.animatorController);
        // An attack or hit begun under the old controller is closed here, since its clip may never
        // get to its end.
        FinishAttack();
        FinishHit();
    }
    // Both speeds are replaced, even without an animator, so a temporary change of currentSpeed is
    // lost.
    speed = currentSpeed = component.speed;
    rotationSpeed = component.rotationSpeed;
}

void Creature::OnTriggerEnter(Collider& other) {
    // The switch silences new touches but not their ends, so one that began earlier can still be
    // closed.
    if (!isTriggerCollisionEnabled) return;
    OnCollision.Raise(other);
    OnCreatureCollision.Raise(*this, other);
}

void Creature::OnTriggerExit(Collider& other) {
    OnCollisionExit.Raise(other);
}

void Creature::ToggleRenderers(bool isEnabled) {
    SetAllEnabled(renderers, isEnabled);
    SetAllEnabled(particleRenderers, isEnabled);
    for (const Handle<EffectHandler>& effect : creatureEffectHandlers) {
        if (!effect) continue;
        effect->Owner().SetActive(isEnabled);
        if (isEnabled) effect->PlayLoopingEffect(true);
    }
    ShowHealthBar(isEnabled);
    if (animator) animator->SetEnabled(isEnabled);

    // Hiding also clears isNeedUpdate, and the event is raised even if nothing changed.
    isNeedUpdate = isVisible = isEnabled;
    OnVisibleChanged.Raise();
    // Comes after the event, so a model swapped in answer to it is the one adopted.
    if (createVisualOnEnableComponent) AdoptPooledModel();
}

void Creature::AdoptPooledModel() {
    CreatureVisualContainer* model = createVisualOnEnableComponent->Container();
    // Without a model the old animator must go, and with no animation left to finish them, attack
    // and hit are ended by hand.
    animator = model ? model->GetAnimator() : nullptr;
    if (!model) {
        FinishAttack();
        FinishHit();
        return;
    }
    creatureVisualObject = model->CreatureVisualObject();
    model->SetMaterial(overridenRendererMaterial);
    if (animator) animator->SetEnabled(true);
    SetConstSpeedAnimationValue(fishFoodSpeedAnimationValue, true);
}

void Creature::SetMaterial(Material* material) {
    for (const Handle<Renderer>& renderer : renderers) renderer->SetMaterial(material);
    overridenRendererMaterial = material;
}

void Creature::PlayAttackAudio() {
    if (attackAudio) attackAudio->Play();
}

bool Creature::TryPlayDeathAudio() {
    if (!deathAudio) return false;
    deathAudio->Play();
    return true;
}

// Changes as pooled models come and go, so it should not be kept.
Animator* Creature::GetAnimator() const {
    return animator;
}

Body* Creature::Rigidbody() const {
    return rigidbody;
}

// Null for a creature without an agent, so callers check it.
NavigationAgent* Creature::NavMeshAgent() const {
    return navMeshAgent;
}

Renderer* Creature::MainRenderer() const {
    return mainRenderer;
}

void Creature::Validate(Faults& faults) const {
    // Each condition reads as an implication: a Transform mover passes this one with or without a
    // body.
    faults.Require(movementType != MovementType::Physics || rigidbody, "a Physics mover needs a rigidbody");
    faults.Require(movementType != MovementType::NavMesh || navMeshAgent, "a NavMesh mover needs a navMeshAgent");
    faults.Require(!hasHealthBar || healthBarTemplate, "hasHealthBar needs a healthBarTemplate");
    faults.Require(!hasAnimationBehaviourStates || animator, "hasAnimationBehaviourStates needs an animator");
    faults.Require(movementType != MovementType::Physics || !animator || isAnimationAvailable,
                   "a Physics mover's animation stands still without isAnimationAvailable");
}

}  // namespace game
