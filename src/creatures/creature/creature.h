#pragma once

#include <typeindex>
#include <unordered_map>

#include "core/game.h"
#include "core/math/location.h"
#include "core/update/updated_object.h"
#include "creatures/creature/movement_type.h"
#include "creatures/creature/turn_parameter.h"
#include "creatures/markers/base_creature_type.h"
#include "engine/animation/animation_id.h"

namespace engine {
class Animator;
class Body;
class Collider;
class Material;
class NavigationAgent;
class Renderer;
}  // namespace engine

namespace game {

class BaseAudioRequester;
class CreateVisualOnEnableComponent;
class EffectHandler;
class HealthBar;
class NewDynamicChunkComponent;
class NewHealthBarChunkComponent;
class NewHuntersChunkComponent;
class PlayerHealthChunkComponent;

enum class InteractionAnimation { None, Attack, TakeDamage, Die };

// What the player's creature and every enemy share: movement, animation, health, visibility and trigger contacts.
// Lists of parts that are left empty are filled from the object's tree at creation.
class Creature : public UpdatedObject {
public:
    // Ready before the components beside it.
    static constexpr int CALL_ORDER = -10;
    // A shorter steering vector moves the creature at its idle speed and does not turn it.
    static constexpr float EPSILON = 0.1f;
    static constexpr AnimationId SPEED_KEY{"Speed"};
    static constexpr AnimationId ROTATION_KEY{"Rotation"};
    static constexpr AnimationId BITE{"Bite"};
    static constexpr AnimationId TAKE_DAMAGE{"Damage"};
    static constexpr AnimationId DIE{"Die"};
    static constexpr AnimationId WALK{"Walk"};
    static constexpr AnimationId FINISH_ANIMATION{"Finish"};
    static constexpr AnimationId ANIMATION_DEFAULT_STATE{"Movement"};

    // Trigger contacts. Entering is reported only while IsTriggerCollisionEnabled(), leaving always.
    Event<Collider&> OnCollision;
    Event<Creature&, Collider&> OnCreatureCollision;
    Event<Collider&> OnCollisionExit;
    // Also raised ahead of an animated hit, with the health that the hit will leave.
    Event<int> OnHealthChanged;
    Event<> OnVisibleChanged;

    // Prepares an enemy for a new life. A speed value above 0 fixes the pace of its animation.
    void Initialize(float speedAnimationValue, bool isSettingMaterial, Material* material);
    void OverrideDynamicComponents(const NewDynamicChunkComponent& component);
    void OverrideNewHealthBarComponent(const NewHealthBarChunkComponent& component);
    void OverrideHealthBarComponent(const NewHuntersChunkComponent& component);

    void UpdateObject(float deltaTime) override;
    void FixedUpdateObject(float fixedDeltaTime) override;
    void ForceEnableUpdate() { isNeedUpdate = true; }
    void DisableUpdateIfHidden();

    // Steers for one update. A navigation mover takes the vector as its destination.
    virtual void ChangeDirection(Vector3 direction);
    // Makes a transform mover steer itself for that many seconds.
    void KeepMovingInDirection(Vector3 direction, float duration);
    void StopKeepingDirection() { isNeedChangeDirection = false; }
    // A transform mover keeps its own copy of its pose: call this after placing one from outside.
    void InitializePositionAndForwardRotation();
    Vector3 CurrentPosition() const;
    void MovePosition(Vector3 position);
    // One physics step of a scripted run.
    void ForceMoveToPositionWithAnimation(Vector3 position, float rotateSpeed, Vector3 lookAt);
    // Enabling starts the agent afresh, even one that is on already.
    void FixToggleNavAgent(bool isEnabled);

    MovementType GetMovementType() const { return movementType; }
    // Does not change the passes in which the creature is ticked.
    void SetMovementType(MovementType type) { movementType = type; }
    bool IsMoveAndRotateEnabled() const { return isMoveAndRotateEnabled; }
    // The body is kinematic exactly while the creature is locked.
    void SetIsMoveAndRotateEnabled(bool isEnabled);

    float DefaultSpeed() const { return speed; }
    float RotationSpeed() const { return rotationSpeed; }
    float CurrentSpeed() const { return currentSpeed; }
    void SetCurrentSpeed(float value);
    float SlowDownRate() const { return slowDown; }
    void SetSlowDownRate(float value);
    void ToggleSlowDown(bool isEnabled, float coefficient) { currentSpeed = isEnabled ? speed * coefficient : speed; }
    void ToggleSlowMode(bool isEnabled, float coefficient) { ToggleSlowDown(isEnabled, coefficient); }
    float SpeedMultiplierEatCreatures() const { return speedMultiplierEatCreatures; }
    void SetSpeedMultiplierEatCreatures(float value) { speedMultiplierEatCreatures = value; }
    float ExternalSpeedMultiplier() const { return externalSpeedMultiplier; }
    void SetExternalSpeedMultiplier(float value) { externalSpeedMultiplier = value; }

    // `onComplete` runs at once when the creature has no such animation.
    void ShowInteractAnimation(InteractionAnimation kind, Action onComplete = {});
    // Drops the callbacks that still wait for an animation.
    void CancelInteractAnimations();
    // Does nothing without an animator.
    void SetAnimationTrigger(AnimationId name);
    void ResetAnimation();
    // A creature that was struck down gets up for it.
    void PlayFinishAnimation();
    void StartWalkAnimations(std::optional<Vector3> newForward = {});
    void SetConstSpeedAnimationValue(float value, bool isDamping);
    bool IsTakingDamageAnimationEnabled() const { return isTakingDamageAnimationEnabled; }
    float PrepareToAtackDuration() const { return prepareToAtackDuration; }
    void PlayAttackAudio();
    bool TryPlayDeathAudio();

    int Size() const { return size; }
    int Damage() const { return damage; }
    Vector3 AtackForce() const { return Owner().TransformDirection(atackForce); }
    int MaxHealth() const { return health; }
    int Health() const { return currentHealth; }
    // Not clamped. A creature that survives the change gets its health bar first.
    void SetHealth(int value);
    // Announces a loss without taking it.
    void ForceHealthBarDamage(int loss) { OnHealthChanged.Raise(currentHealth - loss); }

    void SetupHealthBar();
    // Restores full health, silently, and removes the bar.
    void ResetHealthBar();
    bool HasHealthBar() const { return hasHealthBar; }
    bool IsHealthBarConstant() const { return isHealthBarConstant; }
    HealthBar* GetHealthBar() const;
    HealthBar* HealthBarTemplate() const;
    const Location& HealthBarLocationOffset() const { return healthBarLocationOffset; }
    void SetHealthBarLocationOffset(const Location& offset) { healthBarLocationOffset = offset; }
    SceneObject& UICenterTransform() const { return uiCenterTransform ? *uiCenterTransform : Owner(); }

    // A hidden creature is neither animated nor ticked.
    void ToggleRenderers(bool isEnabled);
    bool IsVisible() const { return isVisible; }
    void SetIsVisible(bool value) { isVisible = value; }
    void SetMaterial(Material* material);

    bool IsTriggerCollisionEnabled() const { return isTriggerCollisionEnabled; }
    void SetIsTriggerCollisionEnabled(bool isEnabled) { isTriggerCollisionEnabled = isEnabled; }
    void ForceTriggerEnter(Collider& other) { OnTriggerEnter(other); }

    // The creature's marker of that class, if it has one. A marker once found is remembered; a missing one is
    // looked for again at the next call.
    template <class T>
    T* TryGetCreatureType() const {
        const std::type_index type = typeid(T);
        if (const auto cached = cachedCreatureSettingsByType.find(type); cached != cachedCreatureSettingsByType.end()) {
            if (T* match = dynamic_cast<T*>(cached->second.Get())) return match;
        }
        for (const Handle<BaseCreatureType>& marker : creatureTypes) {
            if (T* match = dynamic_cast<T*>(marker.Get())) {
                cachedCreatureSettingsByType.insert_or_assign(type, marker);
                return match;
            }
        }
        return nullptr;
    }

    // Each of these may be none.
    Animator* GetAnimator() const;
    Body* Rigidbody() const;
    NavigationAgent* NavMeshAgent() const;
    Renderer* MainRenderer() const;
    SceneObject* CreatureVisualObject() const { return creatureVisualObject; }

    void Validate(Faults& faults) const override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    // One step along the heading.
    void Move(float moveSpeed);
    // This update's share of the turn from `from` towards `direction`.
    Quaternion TurnedTowards(const Quaternion& from, Vector3 direction) const;
    float IdleSpeed() const { return idleSpeed; }

private:
    void CollectParts();
    void ChooseUpdatePasses();

    void MoveByTransform(Vector3 direction);
    void MoveByPhysics(Vector3 direction);
    void FollowKeptDirection(float deltaTime);
    void StopBody();

    void AnimateSpeed(float value);
    void AnimateTravel(Vector3 position);
    void AnimateTurn(Vector3 forward);
    void ShowAttack(Action onComplete);
    void ShowHit(Action onComplete);
    void FinishAttack();
    void FinishHit();
    void AdoptPooledModel();

    void TakeHealthBarSettings(const PlayerHealthChunkComponent& settings);
    void ShowHealthBar(bool isShown);

    std::vector<Handle<BaseCreatureType>> creatureTypes;
    mutable std::unordered_map<std::type_index, Handle<BaseCreatureType>> cachedCreatureSettingsByType;
    Handle<Body> rigidbody;
    Handle<CreateVisualOnEnableComponent> createVisualOnEnableComponent;
    Handle<SceneObject> creatureVisualObject;

    MovementType movementType = MovementType::Transform;
    Handle<NavigationAgent> navMeshAgent;
    float speed = 0.f;
    float idleSpeed = 0.f;
    float rotationSpeed = 0.f;  // share of the remaining turn per second

    int size = 0;  // the strength class in a fight; growth does not change it
    int health = 0;
    int damage = 0;
    Vector3 atackForce = FORWARD;  // local; throws a beaten enemy's ragdoll

    Handle<Animator> animator;
    bool isAnimationAvailable = false;  // for physics movers
    TurnParameter turn;
    float speedDampTime = 0.1f;
    bool isAttackAnimationEnabled = false;
    float prepareToAtackDuration = 0.f;  // seconds until the other side of a fight reacts
    bool isTakingDamageAnimationEnabled = false;
    float deathAnimationDuration = 1.f;
    bool hasAnimationBehaviourStates = false;  // promises the attack and movement behaviours in the controller
    Handle<BaseAudioRequester> attackAudio;
    Handle<BaseAudioRequester> deathAudio;

    Handle<SceneObject> uiCenterTransform;
    Handle<Renderer> mainRenderer;
    std::vector<Handle<Renderer>> renderers;
    std::vector<Handle<Renderer>> particleRenderers;
    std::vector<Handle<EffectHandler>> creatureEffectHandlers;

    bool hasHealthBar = false;
    Handle<HealthBar> healthBarTemplate;
    Location healthBarLocationOffset;
    bool isHealthBarConstant = false;

    int currentHealth = 0;
    Handle<HealthBar> healthBar;

    float currentSpeed = 0.f;
    float slowDown = 0.f;
    float speedMultiplierEatCreatures = 1.f;
    float externalSpeedMultiplier = 1.f;
    bool isMoveAndRotateEnabled = true;
    bool isTriggerCollisionEnabled = true;
    bool isVisible = false;
    bool isNeedUpdate = true;

    Vector3 currentPosition;
    Vector3 forwardDirection = FORWARD;
    Quaternion rotation;
    bool isCachedPositionAndRotationInitialized = false;
    Vector3 lastPosition;

    bool isNeedChangeDirection = false;
    Vector3 keepingDirection;
    float changeDirectionDuration = 0.f;
    float changeDirectionTime = 0.f;

    bool isNeedChangeSpeedAnimationValue = true;
    float fishFoodSpeedAnimationValue = 0.f;
    Handle<Material> overridenRendererMaterial;
    std::vector<Action> afterAttack;
    std::vector<Action> afterHit;
    Object deathDelayId;
    bool isLyingDead = false;  // no trigger leads out of that state

    AUTHORED(Creature, UpdatedObject, creatureTypes, rigidbody, createVisualOnEnableComponent, creatureVisualObject,
             movementType, navMeshAgent, speed, idleSpeed, rotationSpeed, size, health, damage, atackForce, animator,
             isAnimationAvailable, Inlined(turn), speedDampTime, isAttackAnimationEnabled, prepareToAtackDuration,
             isTakingDamageAnimationEnabled, deathAnimationDuration, hasAnimationBehaviourStates, attackAudio,
             deathAudio, uiCenterTransform, mainRenderer, renderers, particleRenderers, creatureEffectHandlers,
             hasHealthBar, healthBarTemplate, healthBarLocationOffset, isHealthBarConstant);
};

}  // namespace game
