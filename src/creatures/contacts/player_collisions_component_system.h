#pragma once

#include "core/game.h"
#include "core/level/systems/base_level_component_system.h"
#include "creatures/contacts/interaction_damage_balance.h"

namespace game {

class ChunkCollisionComponent;
class CreatureChunk;
class EnemyCreature;
class IPlayerDamageObject;
class Level;

// Decides what a touch between the player's side and an enemy comes to: a bite that hurts both, a fight that the
// stronger side wins, or attacks that go on while the touch lasts.
class PlayerCollisionsComponentSystem : public BaseLevelComponentSystem {
public:
    void Initialize(CreatureChunk& chunk, Level& level) override;
    void UpdateLevelComponent() override;

    InteractionDamageBalance GetDamageBalance(const EnemyCreature& enemy) const;

private:
    void OnCreate() override;

    void EnemySpawner_OnCollision(EnemyCreature& sender, IPlayerDamageObject& damageObject);
    void ResolveByChunkRule(EnemyCreature& sender, IPlayerDamageObject& damageObject);
    void HandleDamageBothCollision(EnemyCreature& sender, IPlayerDamageObject& damageObject);
    void HandleWhoStrongerDamageCollision(EnemyCreature& sender, IPlayerDamageObject& damageObject);
    void SetCollisionCooldown();

    void CountTowardsAttack();
    void AttackTouchedEnemy();
    void StopAttacking(EnemyCreature& enemy);

    Handle<ChunkCollisionComponent> chunkCollisionComponent;
    bool isCollisionAvailable = true;
    bool isPlayerInCollisionDelay = false;
    Handle<EnemyCreature> senderCreature;
    float playerInCollisionDuration = 0.f;

    AUTHORED(PlayerCollisionsComponentSystem, BaseLevelComponentSystem);
};

}  // namespace game
