#pragma once

#include "core/game.h"
#include "creatures/reactions/base_enemy_creature_component.h"
#include "interface/animation/animation_info.h"

namespace game {

class Creature;
class EnemyCreature;

// Makes the enemy hop when it survives a hit.
class JumpOnTakeDamageEnemyCreatureComponent : public BaseEnemyCreatureComponent {
public:
    void Initialize(EnemyCreature& enemy) override;
    void CreatureAttacked() override;

private:
    Handle<SceneObject> jumpTransform;
    Vector3 jumpForce;      // the local offset at the top
    float jumpDelay = 0.f;  // least seconds between two hops
    AnimationInfo jumpAnimationInfo;

    Handle<Creature> creature;
    float nextJumpTime = 0.f;
    Object jumpAnimationId;

    AUTHORED(JumpOnTakeDamageEnemyCreatureComponent, BaseEnemyCreatureComponent, jumpTransform, jumpForce, jumpDelay,
             jumpAnimationInfo);
};

}  // namespace game
