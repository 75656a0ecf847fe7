#pragma once

#include <set>

#include "core/game.h"
#include "interface/animation/animation_info.h"
#include "world/controllers/base_ground_controller.h"

namespace game {

class Creature;
class EffectHandler;
class LocalTrigger;

// Zones, such as water or tall grass, in which the player's creature walks differently: its model is shifted, its speed
// and animation change, and effects play. "Default" values hold inside a zone, "alternative" ones outside.
// A transition advances only while the player steers; before the level's first move it is made at once.
class AnimationColliderArea : public BaseGroundController {
public:
    struct AnimationColliderEffectHandler {
        float delayBeforeSpawn = 0.f;
        Handle<EffectHandler> effectHandler;
        Vector3 spawnOffset;  // under the player
        float scaleMultiple = 0.f;
        bool isNeedSpawnMultiplyTimes = false;  // `loopCount` spawns, `delay` seconds apart
        float delay = 0.f;
        int loopCount = 0;

        RECORD(delayBeforeSpawn, effectHandler, spawnOffset, scaleMultiple, isNeedSpawnMultiplyTimes, delay, loopCount);
    };

    struct AnimatioinColliderInfo {
        float delayToReturnAnimation = 0.f;
        Vector3 offsetOnDefault;
        Vector3 rotationOffsetOnDefault;
        Handle<Collider> defaultTrigger;  // the creature's collider that enters; without one, its model's own
        float defaultSpeedMultiply = 0.f;
        AnimationColliderEffectHandler defaultParticle;  // loops
        AnimationColliderEffectHandler defaultStartParticle;
        float delayToAlternativeWalkAnimation = 0.f;
        Vector3 offsetOnAlternativeWalking;
        Vector3 rotationOffsetOnAlternativeWalking;
        Handle<Collider> alternativeTrigger;  // the creature's collider that must have left every zone
        AnimationColliderEffectHandler alternativeStartParticle;
        AnimationInfo offsetAnimationInfo;
        AnimationInfo rotationOffsetAnimationInfo;
        AnimationInfo rotateBackToStartRotation;

        RECORD(delayToReturnAnimation, offsetOnDefault, rotationOffsetOnDefault, defaultTrigger, defaultSpeedMultiply,
               defaultParticle, defaultStartParticle, delayToAlternativeWalkAnimation, offsetOnAlternativeWalking,
               rotationOffsetOnAlternativeWalking, alternativeTrigger, alternativeStartParticle, offsetAnimationInfo,
               rotationOffsetAnimationInfo, rotateBackToStartRotation);
    };

    void Initialize(Player& player) override;
    void TrySetPlayerTrigger(bool isEnabling);

private:
    // How a creature walks outside the zones. Taken once for all areas, before any of them has changed it.
    struct NormalWalk {
        Handle<Creature> creature;
        Vector3 startPosition;
        Vector3 startRotation;
        float speedMultiplier = 1.f;
    };

    static inline Global<bool> isFirstMove{true};
    static Global<NormalWalk> normalWalk;

    void OnCreate() override;
    void OnDestroy() override;
    void Trigger_OnEnterTrigger(Collider& zone, Collider& other);
    void Trigger_OnExitTrigger(Collider& zone, Collider& other);
    void GameWindow_OnJoystick(Vector2 direction);
    void LevelManager_OnLevelCreated();
    void LevelManager_OnLevelEnded();

    void KillTweens();
    void SwitchAtOnce(bool isEnabling);
    void AnimateEntering();
    void AnimateLeaving();
    void DuringTransition(float delay, Action action);
    Tween ShiftModel(Vector3 offset);
    void TiltModel(Vector3 degrees, Action atFullTilt);
    void SwitchAnimation(bool isEnabling);
    void SwitchSpeed(bool isEnabling);

    EffectHandler& SpawnEffect(const AnimationColliderEffectHandler& effect) const;
    EffectHandler* CreateLoopingEffect(const AnimationColliderEffectHandler& effect) const;
    void CreateStartEffect(const AnimationColliderEffectHandler& effect);
    void CreateDefaultEffects();
    void CreateAlternativeEffects();
    void StopLoopEffect();

    std::string returnToNormalTriggerName = "Default";
    std::string triggerName;
    AnimatioinColliderInfo defaultAnimationColliderInfo;  // for a creature without its own
    std::vector<Handle<LocalTrigger>> triggers;

    Handle<SceneObject> playerVisual;
    AnimatioinColliderInfo animatioinColliderInfo;
    std::set<Handle<Collider>> inTrigger;
    Handle<EffectHandler> defaultEffect;
    Object offsetAnimationsAnimationId;
    bool hasOwnInfo = false;  // only such a creature changes speed and plays the transitions' effects
    bool isAnimationApplied = false;
    bool initilized = false;

    AUTHORED(AnimationColliderArea, BaseGroundController, returnToNormalTriggerName, triggerName,
             defaultAnimationColliderInfo, triggers);
};

}  // namespace game
