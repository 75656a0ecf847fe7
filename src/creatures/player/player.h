#pragma once

#include "core/game.h"
#include "creatures/contacts/i_player_damage_object.h"
#include "creatures/contacts/interaction_damage_balance.h"
#include "creatures/player/damage_effect_info.h"
#include "creatures/player/player_glow.h"
#include "creatures/player/player_growth.h"
#include "engine/animation/animation_id.h"

namespace engine {
class Collider;
class Material;
}  // namespace engine

namespace game {

class AnimationEventSender;
class CanyonController;
class Creature;
class EffectHandler;
class EnemyCreature;
class ObjectInArm;
class PlayerPositionSystem;

// Sits beside the Creature that the player steers, and adds its growth, its side of every contact and its death.
class Player : public Component, public IPlayerDamageObject {
public:
    // A stronger enemy has struck the player down, and the player is up again.
    static inline Event<> OnDown;
    static inline Event<> OnUp;
    // The player died.
    Event<> OnNeedRestart;

    // The player of the running level, if there is one.
    static Player* Current();

    void Initialize(const DamageEffectInfo& effectInfo, std::string templatePath);

    Vector3 AtackForce() const override;
    int Damage() const override;
    bool IsPlayer() const override { return true; }

    // A touch that hurts both sides.
    void HandleEasyInteraction(EnemyCreature& enemy);
    // A fight. It is given up, with the callback, when the enemy leaves play before `delayBeforeTakeDamage` is over.
    void HandleDifficultInteraction(InteractionDamageBalance balance, EnemyCreature& enemy, float revealPlayerToAiDelay,
                                    Action callback, float delayBeforeTakeDamage);
    // Raises OnNeedRestart for a visible player without health, once the health bar has shown the loss.
    void TryRestartPlayer();
    // The blinking after a respawn. Hits that have not landed yet are called off.
    void ShowDamageEffect(Action callback = {});
    // The dance of a won level. It calls off such hits too.
    void PlayFinishAnimation();

    // Requests are counted. While one is held the player cannot die, and hunters and harmful food pass it by.
    void SetInvisible(const Object& requester, bool isEnabled);
    bool IsInvisible() const { return !wantToInvisibleObjects.empty(); }

    void IncreaseGlow(bool isHarmful) { glow.Increase(isHarmful); }
    void IncreaseMultiplier() { growth.IncreaseMultiplier(); }
    void IncreaseSize();
    void IncreaseBlendShape(int creaturesConsumed) { growth.IncreaseBlendShape(creaturesConsumed); }
    bool IsCanChangeScale() const { return isCanChangeScale; }
    void SetIsCanChangeScale(bool canChange) { isCanChangeScale = canChange; }

    void ToggleEffects(bool isEnabled);
    // Also makes the body kinematic.
    void ToggleCollisions(bool isEnabled);
    void ChangeMovementState(bool isEnabled);
    void MovePosition(Vector3 position);
    void MoveToPositionWithAnimation(Vector3 position, float rotateSpeed, Vector3 lookAt);
    void SetTriggerHash(AnimationId trigger);
    void SetMaterials(const std::vector<Handle<Material>>& materials);
    void SetVisible(bool isVisible) { glow.SetVisible(isVisible); }
    void DisableSceneObjectInArm();

    Vector3 HeadPosition() const;
    // Whether it is one of the head colliders.
    bool IsPlayerCollision(const Collider& collider) const;
    bool HasHeadColliders() const { return !headColliders.empty(); }
    // Whether a touch by that collider counts as a bite.
    bool IsRightCollision(const Collider& collider, bool canDamageInBody) const;

    Creature& GetCreature() const;
    AnimationEventSender* GetAnimationEventSender() const;
    PlayerPositionSystem* GetPlayerPositionSystem() const;
    const std::vector<Handle<ObjectInArm>>& ObjectsInArms() const { return objectsInArms; }
    bool CanBreakTrees() const { return canBreakTrees; }
    bool CanBreakStones() const { return canBreakStones; }
    bool CanShakeTrees() const { return canShakeTrees; }
    // The canyon that the player is in. Handles, so that this header needs no definition of the class.
    Handle<CanyonController> GetCanyonController() const { return canyonController; }
    void SetCanyonController(Handle<CanyonController> canyon) { canyonController = canyon; }
    const std::string& PlayerTemplatePath() const { return playerTemplatePath; }
    void SetPlayerTemplatePath(std::string path) { playerTemplatePath = std::move(path); }

    void Validate(Faults& faults) const override;

protected:
    void OnCreate() override;
    void OnUpdate() override;
    virtual void CollidedWithEnemy() {}

private:
    struct Fight {
        Handle<EnemyCreature> enemy;
        int damage = 0;  // to the player
        bool isLost = false;
        float revealDelay = 0.f;
        Action callback;
    };

    void Subscribe();
    void TryUpdateWithAnimation(int damage);
    void UpdateAfterCollision(int damage);
    void AbandonFight(const Fight& fight);
    void GetUp();
    void ShowFight(const Fight& fight);
    void EndFight(const Fight& fight);
    void CancelPendingHits();
    void HealthBar_OnReady();

    PlayerGrowth growth;
    PlayerGlow glow;
    bool canBreakTrees = false;
    bool canBreakStones = false;
    bool canShakeTrees = false;
    Handle<PlayerPositionSystem> playerPositionSystem;
    Handle<SceneObject> headTransform;
    Handle<AnimationEventSender> animationEventSender;
    std::vector<Handle<ObjectInArm>> objectsInArms;
    std::vector<Handle<Collider>> allColliders;   // none: all below the player
    std::vector<Handle<Collider>> headColliders;  // none: any collider bites
    bool hasEffects = false;
    std::vector<Handle<EffectHandler>> effectHandlers;
    float enableEffectsDelay = 0.f;
    float disableEffectsDelay = 0.f;

    mutable Handle<Creature> creature;
    std::vector<ObjectId> wantToInvisibleObjects;
    DamageEffectInfo damageEffectInfo;
    Handle<CanyonController> canyonController;
    std::string playerTemplatePath;
    bool isCanChangeScale = true;
    bool isDown = false;  // between OnDown and OnUp
    Object toggleEffectsId;
    Object takeDamageDelayId;

    AUTHORED(Player, Component, Inlined(growth), Inlined(glow), canBreakTrees, canBreakStones, canShakeTrees,
             playerPositionSystem, headTransform, animationEventSender, objectsInArms, allColliders, headColliders,
             hasEffects, effectHandlers, enableEffectsDelay, disableEffectsDelay);
};

}  // namespace game
