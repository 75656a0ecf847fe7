/*
 * Moves jumpTransform by jumpForce and back when a hit leaves the creature with health, at most
 * once per jumpDelay, using the creature that Initialize has to store first.
 */
#include "creatures/reactions/jump_on_take_damage_enemy_creature_component.h"

#include "creatures/creature/creature.h"
#include "creatures/enemy/enemy_creature.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"

namespace game {

REGISTER(JumpOnTakeDamageEnemyCreatureComponent);

void JumpOnTakeDamageEnemyCreatureComponent::Initialize(EnemyCreature& enemy) {
    creature = enemy.GetCreature();
    Tweens::Complete(&jumpAnimationId);
}

void JumpOnTakeDamageEnemyCreatureComponent::CreatureAttacked() {
    if (creature->Health() <= 0) return Tweens::Complete(&jumpAnimationId);
    if (Time::Now() < nextJumpTime) return;
    nextJumpTime = Time::Now() + jumpDelay;
    // The next hop is measured from the current local position, so a running one is completed
    // before that is read.
    Tweens::Complete(&jumpAnimationId);

    const Tween hop =
        Tweens::MoveLocal(jumpTransform, jumpTransform->LocalPosition() + jumpForce, jumpAnimationInfo.duration);
    jumpAnimationInfo.Setup(hop, &jumpAnimationId)
        .Loops(EnemyCreature::JUMP_TWEEN_RECYCLE_COUNT, LoopType::BackAndForth);
}

}  // namespace game
