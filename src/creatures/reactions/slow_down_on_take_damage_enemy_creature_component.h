/*
 * Holds the tuning and the running state of a slow-down whose recovery tween writes to the
 * creature through this component.
 */
#pragma once

#include "core/game.h"
#include "creatures/reactions/base_enemy_creature_component.h"
#include "interface/animation/animation_info.h"

namespace game {

class Creature;
class EnemyCreature;

// Slows a wounded enemy for a while. Quick hits add up.
class SlowDownOnTakeDamageEnemyCreatureComponent : public BaseEnemyCreatureComponent {
public:
    void Initialize(EnemyCreature& enemy) override;
    void CreatureAttacked() override;

private:
    // The recovery tween's callback captures this, so it must be killed before the component is
    // gone.
    void OnDestroy() override { Recover(); }
    void Recover();

    float slowDownValue = 0.f;
    float maxSlowDownRate = 0.f;
    AnimationInfo recoveryAnimationInfo;

    Handle<Creature> creature;
    // Health at the last hit that counted, or MaxHealth before one; only a lower value counts.
    int currentHealth = 0;
    Object slowDownRecoveryAnimationId;

    AUTHORED(SlowDownOnTakeDamageEnemyCreatureComponent, BaseEnemyCreatureComponent, slowDownValue, maxSlowDownRate,
             recoveryAnimationInfo);
};

}  // namespace game
