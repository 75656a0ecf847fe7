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
// stronger side wins, or attacks that go on while the touch lasts. A hunter that the player stays on strikes again.
class PlayerCollisionsComponentSystem : public BaseLevelComponentSystem {
public:
    void Initialize(CreatureChunk& chunk, Level& level) override;
    void UpdateLevelComponent() override;

    InteractionDamageBalance GetDamageBalance(const EnemyCreature& enemy) const;

private:
    void OnCreate() override;

    void EnemySpawner_OnCollision(EnemyCreature& sender, IPlayerDamageObject& damageObject);
    void EnemySpawner_OnCollisionExit(EnemyCreature& sender);
    void EnemyCreature_OnEnemyDestroyed(EnemyCreature& enemy);
    void ResolveByChunkRule(EnemyCreature& sender, IPlayerDamageObject& damageObject);
    void HandleDamageBothCollision(EnemyCreature& sender, IPlayerDamageObject& damageObject);
    void HandleWhoStrongerDamageCollision(EnemyCreature& sender, IPlayerDamageObject& damageObject);
    void SetCollisionCooldown();

    void RepeatLastingTouch();
    float GroundDistanceTo(const EnemyCreature& enemy) const;

    void CountTowardsAttack();
    void AttackTouchedEnemy();
    void StopAttacking(EnemyCreature& enemy);

    static constexpr float TOUCH_SLACK = 0.2f;

    struct HunterTouch {
        Handle<EnemyCreature> hunter;
        float reach = 0.f;        // it lasts while the two are no further apart
        float freeSeconds = 0.f;  // for how long the player could have left
    };

    Handle<ChunkCollisionComponent> chunkCollisionComponent;
    bool isCollisionAvailable = true;
    bool isPlayerInCollisionDelay = false;
    Handle<EnemyCreature> senderCreature;
    float playerInCollisionDuration = 0.f;
    HunterTouch hunterTouch;

    AUTHORED(PlayerCollisionsComponentSystem, BaseLevelComponentSystem);
};

}  // namespace game
