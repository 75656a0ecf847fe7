/*
 * Raises the creature's slow-down rate when a hit lowers its health and tweens the rate back to 0,
 * with one recovery tween at a time.
 */
#include "creatures/reactions/slow_down_on_take_damage_enemy_creature_component.h"

#include "creatures/creature/creature.h"
#include "creatures/enemy/enemy_creature.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"

namespace game {

REGISTER(SlowDownOnTakeDamageEnemyCreatureComponent);

void SlowDownOnTakeDamageEnemyCreatureComponent::Initialize(EnemyCreature& enemy) {
    // Runs before creature is replaced, so that the creature held until now gets its rate back to
    // 0.
    Recover();
    creature = enemy.GetCreature();
    currentHealth = creature->MaxHealth();
}

void SlowDownOnTakeDamageEnemyCreatureComponent::CreatureAttacked() {
    if (creature->Health() >= currentHealth) return;
    currentHealth = creature->Health();
    Tweens::Kill(&slowDownRecoveryAnimationId);

    // With slowDownValue 0.3 and a maximum of 0.5, a first hit gives 0.3; a second at 0.25 gives
    // 0.55, cut to 0.5.
    const float rate = Clamp(creature->SlowDownRate() + slowDownValue, 0.f, maxSlowDownRate);
    creature->SetSlowDownRate(rate);
    const Tween recovery = Tweens::Value(creature, rate, 0.f, recoveryAnimationInfo.duration,
                                         [this](float value) { creature->SetSlowDownRate(value); });
    recoveryAnimationInfo.Setup(recovery, &slowDownRecoveryAnimationId);
}

void SlowDownOnTakeDamageEnemyCreatureComponent::Recover() {
    Tweens::Kill(&slowDownRecoveryAnimationId);
    if (creature) creature->SetSlowDownRate(0.f);
}

}  // namespace game
