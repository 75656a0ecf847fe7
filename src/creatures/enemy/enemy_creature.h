#pragma once

#include <array>

#include "core/game.h"
#include "core/level/systems/i_aimable.h"
#include "core/rewards/reward_type.h"
#include "creatures/behaviour/base_behaviour_state.h"
#include "creatures/behaviour/behaviour_infos.h"
#include "creatures/behaviour/state.h"
#include "creatures/contacts/interaction_damage_balance.h"
#include "creatures/creature/creature.h"

namespace engine {
class Collider;
class Material;
class Sprite;
}  // namespace engine

namespace game {

class BaseEnemyCreatureComponent;
class EffectHandler;
class IPlayerDamageObject;
class Ragdoll;
class SpawnArea;

// An enemy of kind None is never ticked.
enum class EnemyState { None, Flock, NavMesh };

// Sits beside the Creature of everything that is not the player: food, prey and hunters. It owns the behaviour states,
// the answers to contacts and the death. The spawner ticks it, and reuses it for many lives.
class EnemyCreature : public Component, public IAimable {
public:
    static constexpr int JUMP_TWEEN_RECYCLE_COUNT = 2;

    // Each is raised once in a life, OnEnemyDestroyed first.
    static inline Event<EnemyCreature&> OnEnemyDestroyed;
    static inline Event<int> OnNeedUpdateScore;

    // Begins a life in the default state. Enemies that are placed on tiles or dropped do without.
    void Initialize(Creature& player, SpawnArea* spawnArea, float fishFoodSpeedAnimationValue, bool isSettingMaterial,
                    Material* material);
    // Takes it out of play and forgets all of this life: health, locks, timers, worth and the special flags.
    void DisableEnemy();
    // Puts a disabled enemy back.
    void EnableEnemy(bool toggleRenderers);
    void LevelEnded(bool isNeedChangeOnFinishState);
    // Asks the spawner to take it out of play.
    void NeedRemoveEnemy();

    void UpdateObject(float deltaTime);
    void Tick(float deltaTime, Vector3 playerPosition);
    void TransitTo(State state);
    void ResetToDefault() { TransitTo(defaultState); }
    void StopMoving() { TransitTo(State::Stop); }
    State CurrentState() const { return currentState; }
    void ChangePlayerTransform(SceneObject& player) { endLevelInfo.playerTransform = player; }

    // A touch that hurts both sides.
    void HandleEasyInteraction(const IPlayerDamageObject& damageObject);
    // A fight, whose animation starts after `delay` seconds.
    void HandleDifficultInteraction(InteractionDamageBalance balance, const IPlayerDamageObject& damageObject,
                                    float delay);
    bool IsSneakAttack(Vector3 attackerPosition) const;
    // Dies now, whatever its health.
    void ForceKill();
    void EnableRagdoll(Vector3 force);

    void ToggleRenderers(bool isEnabled);
    // Leaves an enemy alone while its contacts are locked.
    void TryToggleRenderers(bool isEnabled);
    void ToggleColliders(bool isEnabled);
    // Hides it wholly, or shows it again as it was before.
    void ToggleRendererWithSaveState(bool isEnabled);

    // These two last until it leaves play.
    void ForceOverrideWorth(int value) { overriddenWorth = value; }
    void AddToDeathParticleScale(float factor) { deathEffectFactor *= factor; }

    Creature& GetCreature() const;
    Collider* GetCollider() const;
    EffectHandler* DeathEffectTemplate() const;
    SpawnArea* Area() const;
    void SetNewAres(SpawnArea* spawnArea);
    // None without an area.
    std::optional<Vector3> FlockingPoint() const;
    int Worth() const { return overriddenWorth.value_or(worth); }
    bool IsAlive() const { return isAlive; }
    bool IsBitable() const { return isBitable; }
    bool IsHunter() const { return isHunter; }
    bool ShouldSpawnChest() const { return shouldSpawnChest; }
    RewardType GetRewardType() const { return rewardType; }

    bool IsAim() const override { return isAim; }
    Sprite* UiIcon() const override;
    Sprite* UiArrowIcon() const override;
    std::optional<Vector3> Position() const override { return Owner().Position(); }

    bool IsDestroyingWhenHidden() const { return isDestroyingWhenHidden; }
    void SetIsDestroyingWhenHidden(bool value);
    // Placed on a tile or dropped, and so not returned to a pool.
    bool IsPregenerated() const { return isPregenerated; }
    void SetIsPregenerated(bool value) { isPregenerated = value; }
    // The template whose pool it came from.
    EnemyCreature* PoolId() const { return poolId; }
    void SetPoolId(Handle<EnemyCreature> value) { poolId = value; }
    bool IsSubscribedOnCollisionEvent() const { return isSubscribedOnCollisionEvent; }
    void SetIsSubscribedOnCollisionEvent(bool value) { isSubscribedOnCollisionEvent = value; }
    // Registered with the spawner. Contacts and requests for removal are passed on only then.
    bool IsActiveEnemy() const { return isActiveEnemy; }
    void SetIsActiveEnemy(bool value) { isActiveEnemy = value; }
    // The creature of a mission.
    bool IsSpecial() const { return isSpecial; }
    void SetIsSpecial(bool value) { isSpecial = value; }
    bool IsCollisionLocked() const { return isCollisionLocked; }
    void SetIsCollisionLocked(bool value) { isCollisionLocked = value; }

    void Validate(Faults& faults) const override;

private:
    static constexpr size_t STATE_COUNT = static_cast<size_t>(State::Stop) + 1;

    // What is kept of a damage object, which may be gone by the time that its hit lands.
    struct Blow {
        int damage = 0;
        Vector3 force;
    };

    void OnCreate() override;
    void ShareDistances();
    void BeginLife();
    void ForgetLife();

    BaseBehaviourState& GetState(State state);
    std::unique_ptr<BaseBehaviourState> CreateState(State state);
    void LeaveState();
    bool IsHidingAtLevelEnd() const;

    void Creature_OnCollision(Collider& other);
    void Creature_OnCollisionExit(Collider& other);
    void CollisionWithPlayer(IPlayerDamageObject& damageObject);
    void CollisionExit();

    void UpdateWithAnimation(InteractionAnimation kind, Blow blow, float delay, Action followUp = {});
    void FinishAnimatedInteraction(InteractionAnimation kind, Blow blow, const Action& followUp);
    void EscapeFromPlayer();
    void MoveFromPlayerAfterInteraction();
    void Player_OnUp();
    void UpdateAfterCollision(Blow blow);
    void RunAfter(float seconds, Action action);

    void Die(Vector3 force);
    void RecoverFromRagdoll();
    void DestroyEnemy();
    void PlayDeathEffect();

    int worth = 1;
    EnemyState enemyState = EnemyState::None;
    State defaultState = State::None;
    IdleStateInfo idleInfo;
    EscapeInfo escapeInfo;
    FlockStateInfo flockInfo;
    HunterStateInfo hunterInfo;
    EndLevelHideInfo endLevelInfo;
    NavMeshIdleStateInfo navMeshIdleStateInfo;
    NavMeshPursuitInfo navMeshPursuitInfo;
    NavMeshEscapeInfo navMeshEscapeInfo;
    NavMeshEndLevelHideInfo navMeshEndLevelHideInfo;

    bool isAim = false;
    bool isHunter = false;
    Handle<Sprite> uiIcon;
    Handle<Sprite> uiArrowIcon;
    Handle<Creature> creature;
    std::vector<Handle<BaseEnemyCreatureComponent>> baseEnemyCreatureComponents;  // none: all at and below

    Handle<Collider> collider;
    std::vector<Handle<Collider>> allColliders;     // switched with the main one
    bool isNeedAttackAnimationOnCollision = false;  // a touch makes it bite, and does not hurt it
    bool canDamageInBody = false;                   // the player hurts it with more than its head
    float sneakAttackAngle = 100.f;
    bool isBitable = true;
    bool disableCollisionOnAttackAnimation = true;
    bool hasCollisionDelay = false;
    float collisionDelay = 0.f;

    float delayToDisable = 0.f;  // seconds from the lethal hit to the death
    Handle<EffectHandler> deathEffectTemplate;
    Vector3 effectOffset;
    float scaleMultiply = 1.f;
    bool isRagdollOnDie = false;
    Handle<Ragdoll> ragdoll;
    float delayBeforeHideAfterRagdoll = 0.f;
    bool shouldSpawnChest = false;
    RewardType rewardType{};

    std::array<std::unique_ptr<BaseBehaviourState>, STATE_COUNT> stateToBehaviour;
    BaseBehaviourState* behaviourState = nullptr;
    State currentState = State::None;
    MovementType ownMovementType = MovementType::Transform;  // states switch the creature's
    Handle<SpawnArea> area;
    Handle<EnemyCreature> poolId;
    std::optional<int> overriddenWorth;
    float deathEffectFactor = 1.f;
    std::optional<bool> isSavedRendererEnabled;
    bool isInitialized = false;
    bool isAlive = true;
    bool isKilled = false;
    bool isRendererEnabled = false;
    bool isDestroyingWhenHidden = false;
    bool isPregenerated = false;
    bool isSubscribedOnCollisionEvent = false;
    bool isActiveEnemy = false;
    bool isSpecial = false;
    bool isCollisionLocked = false;

    AUTHORED(EnemyCreature, Component, worth, enemyState, defaultState, idleInfo, escapeInfo, flockInfo, hunterInfo,
             endLevelInfo, navMeshIdleStateInfo, navMeshPursuitInfo, navMeshEscapeInfo, navMeshEndLevelHideInfo, isAim,
             isHunter, uiIcon, uiArrowIcon, creature, baseEnemyCreatureComponents, collider, allColliders,
             isNeedAttackAnimationOnCollision, canDamageInBody, sneakAttackAngle, isBitable,
             disableCollisionOnAttackAnimation, hasCollisionDelay, collisionDelay, delayToDisable, deathEffectTemplate,
             effectOffset, scaleMultiply, isRagdollOnDie, ragdoll, delayBeforeHideAfterRagdoll, shouldSpawnChest,
             rewardType);
};

}  // namespace game
