/*
 * Takes an enemy through lives that can follow one another on the same object. Creation wires the
 * collision events and shares distances between the states; Initialize supplies the area, the
 * player and the first state. EnableEnemy starts a life and switches the parts on, while
 * DisableEnemy clears what the life left behind and switches them off. In between, UpdateObject
 * feeds the player's position to the behaviour. Removal is only requested here, from the spawner.
 */
#include "creatures/enemy/enemy_creature.h"

#include "core/level/level.h"
#include "core/level/player_position_system.h"
#include "creatures/creature/movement_type.h"
#include "creatures/creature/part_lists.h"
#include "creatures/effects/effect_handler.h"
#include "creatures/player/player.h"
#include "creatures/ragdoll/ragdoll.h"
#include "creatures/reactions/base_enemy_creature_component.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/tween/tweens.h"
#include "engine/ui/sprite.h"
#include "world/spawning/enemy_spawner.h"
#include "world/spawning/spawn_area.h"

namespace game {

REGISTER(EnemyCreature);

void EnemyCreature::OnCreate() {
    CollectIfEmpty(baseEnemyCreatureComponents, Owner());
    creature->OnCollision.Add(this, &EnemyCreature::Creature_OnCollision);
    creature->OnCollisionExit.Add(this, &EnemyCreature::Creature_OnCollisionExit);
    // Kept because the movement type may change during a life; ForgetLife puts this one back.
    ownMovementType = creature->GetMovementType();
    ShareDistances();
    BeginLife();
}

// Copies limits that several states share from the flock and idle settings to the escape and
// pursuit settings, overwriting what those held. The idle distanceForEscape, for example, becomes
// the distanceForIdle of the escape, so both states switch at one threshold.
void EnemyCreature::ShareDistances() {
    escapeInfo.maxDistanceFromArea = flockInfo.maxDistanceFromArea;
    navMeshEscapeInfo.maxDistanceFromArea = navMeshIdleStateInfo.maxDistanceFromArea;
    navMeshEscapeInfo.distanceForIdle = navMeshIdleStateInfo.distanceForEscape;
    // Only the direction counts, whatever length was entered.
    navMeshEscapeInfo.directionToRun = Normalized(navMeshEscapeInfo.directionToRun);
    navMeshPursuitInfo.maxDistanceFromArea = navMeshIdleStateInfo.maxDistanceFromArea;
    navMeshPursuitInfo.pursuitDistance = navMeshIdleStateInfo.distanceForPursuit;
}

void EnemyCreature::Initialize(Creature& player, SpawnArea* spawnArea, float fishFoodSpeedAnimationValue,
                               bool isSettingMaterial, Material* material) {
    area = spawnArea;
    ChangePlayerTransform(player.Owner());
    creature->Initialize(fishFoodSpeedAnimationValue, isSettingMaterial, material);
    TransitTo(defaultState);
    BeginLife();
    isInitialized = true;
}

// The flags are set before the add-ons hear of it, so they meet a living enemy. This runs at
// creation, in Initialize and at each enabling, so an add-on must bear being initialized
// repeatedly.
void EnemyCreature::BeginLife() {
    isAlive = true;
    isKilled = false;
    for (const Handle<BaseEnemyCreatureComponent>& addOn : baseEnemyCreatureComponents) addOn->Initialize(*this);
}

void EnemyCreature::EnableEnemy(bool toggleRenderers) {
    // An enemy that is already enabled keeps its present life and state.
    if (IsEnabled()) return;
    for (const Handle<BaseEnemyCreatureComponent>& addOn : baseEnemyCreatureComponents) addOn->EnemyEnabled();
    BeginLife();
    // Disabling left the old state, so an enemy enabled again without Initialize needs its default
    // one. Before the first Initialize it gets none.
    if (isInitialized && !behaviourState) ResetToDefault();
    if (toggleRenderers) ToggleRenderers(true);
    SetEnabled(true);
    ToggleColliders(true);
}

void EnemyCreature::DisableEnemy() {
    // Comes before the renderers go off: it clears isDestroyingWhenHidden, which would otherwise
    // make ToggleRenderers request a removal in the middle of disabling.
    ForgetLife();
    ToggleRenderers(false);
    if (NavigationAgent* agent = creature->NavMeshAgent()) agent->SetEnabled(false);
    SetEnabled(false);
    ToggleColliders(false);
    creature->ResetHealthBar();
    area.Reset();
}

void EnemyCreature::ForgetLife() {
    // Drops the delayed blows, unlocks and deaths that run as timers on this enemy, or they would
    // strike its next life.
    Tweens::Kill(this);
    Player::OnUp.Remove(this);
    LeaveState();
    RecoverFromRagdoll();
    creature->CancelInteractAnimations();
    creature->ResetAnimation();
    creature->StopKeepingDirection();
    creature->SetMovementType(ownMovementType);
    if (!creature->IsMoveAndRotateEnabled()) creature->SetIsMoveAndRotateEnabled(true);

    overriddenWorth.reset();
    isSavedRendererEnabled.reset();
    deathEffectFactor = 1.f;
    isCollisionLocked = false;
    isSpecial = false;
    isDestroyingWhenHidden = false;
}

void EnemyCreature::LevelEnded(bool isNeedChangeOnFinishState) {
    if (!isInitialized) return;
    Player::OnUp.Remove(this);
    if (!isNeedChangeOnFinishState || !isAlive) return;
    // The movement type in use at this moment picks the way to hide, not the default state.
    const bool isNavigating = creature->GetMovementType() == MovementType::NavMesh;
    TransitTo(isNavigating ? State::NavMeshEndLevelHide : State::EndLevelHide);
}

void EnemyCreature::NeedRemoveEnemy() {
    if (!isActiveEnemy) return;
    if (isSpecial) {
        EnemySpawner::Instance().SpecialEnemy_OnNeedRemove(*this);
    } else {
        EnemySpawner::Instance().Enemy_OnNeedRemove(*this, isHunter, isPregenerated);
    }
}

void EnemyCreature::SetIsDestroyingWhenHidden(bool value) {
    isDestroyingWhenHidden = value;
    // An enemy already out of sight may get no later toggle to trigger its removal, so it is
    // requested at once.
    if (value && !creature->IsVisible()) NeedRemoveEnemy();
}

void EnemyCreature::ToggleRenderers(bool isEnabled) {
    creature->ToggleRenderers(isEnabled);
    isRendererEnabled = isEnabled;
    if (isDestroyingWhenHidden) NeedRemoveEnemy();
}

void EnemyCreature::TryToggleRenderers(bool isEnabled) {
    // During a locked interaction the renderers stay as they are, so the enemy does not vanish
    // halfway through it.
    if (!isCollisionLocked) ToggleRenderers(isEnabled);
}

void EnemyCreature::ToggleColliders(bool isEnabled) {
    if (collider) collider->SetEnabled(isEnabled);
    SetAllEnabled(allColliders, isEnabled);
}

void EnemyCreature::ToggleRendererWithSaveState(bool isEnabled) {
    // Hiding saves whether the renderers were on, and showing restores that: an enemy that was
    // hidden beforehand stays hidden. With nothing saved, showing turns them on. The result is
    // worked out before the next line clears the saved value.
    const bool isShown = isEnabled && isSavedRendererEnabled.value_or(true);
    isSavedRendererEnabled = isEnabled ? std::nullopt : std::optional(isRendererEnabled);
    // The colliders come back also for a hidden enemy: they are how the occlusion field finds it.
    ToggleColliders(isEnabled);
    ToggleRenderers(isShown);
}

void EnemyCreature::UpdateObject(float deltaTime) {
    // The behaviour stands still while the enemy is not rendered, has no enemyState or there is no
    // source for the player's position.
    if (!isRendererEnabled || enemyState == EnemyState::None || !Level::PlayerPosition) return;
    Tick(deltaTime, Level::PlayerPosition->GetPosition(creature));
}

Creature& EnemyCreature::GetCreature() const {
    return *creature;
}

Collider* EnemyCreature::GetCollider() const {
    return collider;
}

EffectHandler* EnemyCreature::DeathEffectTemplate() const {
    return deathEffectTemplate;
}

SpawnArea* EnemyCreature::Area() const {
    return area;
}

void EnemyCreature::SetNewAres(SpawnArea* spawnArea) {
    area = spawnArea;
}

std::optional<Vector3> EnemyCreature::FlockingPoint() const {
    // An enemy without an area has no point to flock to, which is also so after DisableEnemy.
    return area ? std::optional(area->FlockingPoint()) : std::nullopt;
}

Sprite* EnemyCreature::UiIcon() const {
    return uiIcon;
}

Sprite* EnemyCreature::UiArrowIcon() const {
    return uiArrowIcon;
}

void EnemyCreature::Validate(Faults& faults) const {
    faults.Require(defaultState != State::None, "defaultState is missing");
    faults.Require(!isRagdollOnDie || ragdoll, "isRagdollOnDie needs a ragdoll");
    // Stops here, because the checks below read the creature.
    if (!creature || !collider) return faults.Add("creature and collider are needed");

    // Either the enemyState or the default state is enough to need an agent, so a NavMesh enemy
    // needs one whatever its default state is.
    const bool needsAgent = enemyState == EnemyState::NavMesh || defaultState == State::NavMeshIdle ||
                            defaultState == State::NavMeshPursuit || defaultState == State::NavMeshEscape ||
                            defaultState == State::NavMeshEndLevelHide;
    faults.Require(!needsAgent || creature->NavMeshAgent(),
                   "Nav mesh state, but no nav mesh agent at " + Owner().Name());
    // They steer by a kept direction, which only a transform mover follows.
    const bool walksOnGround = defaultState == State::Idle || defaultState == State::Hunter ||
                               defaultState == State::FlockingIdle || defaultState == State::Escape;
    faults.Require(!walksOnGround || creature->GetMovementType() == MovementType::Transform,
                   "defaultState moves only a Transform mover");
}

}  // namespace game
