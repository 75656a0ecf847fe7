#pragma once

#include "core/audio/audio_unit.h"
#include "core/game.h"
#include "core/math/min_max_value.h"

namespace engine {
class AudioClip;
}  // namespace engine

namespace game {

class EffectHandler;
class EnemyCreature;
class EventCollider;
class IAnimatable;
class IHasBag;

// One step of farming, such as ploughing, sowing or reaping.
struct FarmingState {
    // What one side does in the step. Each part applies only to a side that is able to do it.
    struct AnimationInfo {
        std::string triggerName;  // the farmer's trigger, or the land's clip
        bool isNeedDelay = false;
        MinMaxValue minMaxAnimationDelay;
        bool hasEffect = false;
        Handle<EffectHandler> effect;
        bool isSnapping = false;
        bool isNeedMoveTo = false;
        float snapDuration = 0.f;
        bool hasDropOutObject = false;
        Handle<EnemyCreature> dropOutEnemyCreature;
        float addingForce = 0.f;
        float explosionRadius = 0.f;
        float noCollisionDuration = 0.f;
        Vector3 spawnOffset;
        Handle<AudioClip> clipToPlay;
        mutable AudioUnit audioUnit;

        void Apply(IAnimatable& entity, Vector3 position) const;

        RECORD(triggerName, isNeedDelay, minMaxAnimationDelay, hasEffect, effect, isSnapping, isNeedMoveTo,
               snapDuration, hasDropOutObject, dropOutEnemyCreature, addingForce, explosionRadius, noCollisionDuration,
               spawnOffset, clipToPlay, audioUnit);
    };

    AnimationInfo playerAnimationInfo;
    AnimationInfo landAnimationInfo;
    Handle<EventCollider> colliderTemplate;  // the farmer's tool: it works the lands that it touches
    Vector3 colliderLocalPosition;
    bool hasBag = false;

    // Fails for anything but the farmer and a land.
    const AnimationInfo& GetAnimationHash(const IAnimatable& entity) const;
    void ApplyAnimation(IAnimatable& entity, Vector3 position) const {
        GetAnimationHash(entity).Apply(entity, position);
    }
    EventCollider& InstantiateCollider(SceneObject& parent) const;
    void TryIncreaseBag(IHasBag& owner, int amount) const;

    RECORD(playerAnimationInfo, landAnimationInfo, colliderTemplate, colliderLocalPosition, hasBag);
};

}  // namespace game
