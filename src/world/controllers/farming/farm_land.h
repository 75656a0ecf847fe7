#pragma once

#include "core/game.h"
#include "world/controllers/farming/farming_roles.h"

namespace engine {
class ClipPlayer;
}  // namespace engine

namespace game {

class AnimationEventSender;
class EffectHandler;
class EnemyCreature;
class FarmArrow;
struct FarmingState;
struct MinMaxValue;

// One plot of a field. Its clips show the step that it is in.
class FarmLand : public Component, public IAnimatable, public IEffectable {
public:
    Event<const FarmingState&> OnStateChanged;

    // None before the first step.
    const FarmingState* CurrentState() const { return currentState; }
    void TransitionTo(const FarmingState& state);
    // Back to before the first step.
    void Reset();

    void ApplyAnimation(const std::string& name, bool isNeedDelay, const MinMaxValue& delay) override;
    void ApplyEffect(const EffectHandler& effectTemplate) override;
    void CreateDropOutObject(EnemyCreature* food, float addForce, Vector3 position, float noCollisionDuration,
                             float explosionRadius, Vector3 spawnOffset);
    void TogglePointerArrow(bool isEnabled);
    // Plays the effects that the level's player carries.
    static void PlayEffectInArm();

private:
    void OnCreate() override;
    void ReturnArrow();

    std::vector<Handle<ClipPlayer>> animations;                       // none: all at and below
    std::vector<Handle<AnimationEventSender>> animationEventSenders;  // likewise; a text event names the next clip
    Handle<FarmArrow> farmArrowTemplate;
    bool isNeedOverrideArrowOffset = false;
    Vector3 overrideArrowOffset;

    const FarmingState* currentState = nullptr;
    Handle<FarmArrow> farmArrow;

    AUTHORED(FarmLand, Component, animations, animationEventSenders, farmArrowTemplate, isNeedOverrideArrowOffset,
             overrideArrowOffset);
};

}  // namespace game
