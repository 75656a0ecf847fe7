/*
 * Turns reported touches into damage. A touch is routed by the enemy's marker, or by the chunk's
 * damage type if it has none, to a bite that hurts both, to a fight decided by size, or to a
 * repeated attack. Two timers run in the level update: one strikes again for a hunter the player
 * stays on, the other spaces the player's attacks on senderCreature. The end of a touch or the
 * enemy's destruction clears senderCreature, while the hunter's touch ends by distance.
 */
#include "creatures/contacts/player_collisions_component_system.h"

#include "core/flow/game_manager.h"
#include "core/level/level.h"
#include "creatures/contacts/i_player_damage_object.h"
#include "creatures/creature/creature.h"
#include "creatures/enemy/enemy_creature.h"
#include "creatures/markers/animate_player_for_damage_creature_type.h"
#include "creatures/markers/collect_in_collision_creature_type.h"
#include "creatures/markers/other_object_collision_creature_type.h"
#include "creatures/markers/simple_collision_creature_type.h"
#include "creatures/player/player.h"
#include "engine/tween/tweens.h"
#include "world/chunks/components/chunk_collision_component.h"
#include "world/chunks/creature_chunk.h"
#include "world/spawning/enemy_spawner.h"

namespace game {

REGISTER(PlayerCollisionsComponentSystem);

void PlayerCollisionsComponentSystem::OnCreate() {
    EnemySpawner::OnEnemyCollision.Add(this, &Self::EnemySpawner_OnCollision);
    EnemySpawner::OnEnemyCollisionExit.Add(this, &Self::EnemySpawner_OnCollisionExit);
    EnemyCreature::OnEnemyDestroyed.Add(this, &Self::EnemyCreature_OnEnemyDestroyed);
}

void PlayerCollisionsComponentSystem::Initialize(CreatureChunk& chunk, Level& level) {
    BaseLevelComponentSystem::Initialize(chunk, level);
    chunkCollisionComponent = chunk.GetChunkComponent<ChunkCollisionComponent>();
}

void PlayerCollisionsComponentSystem::EnemySpawner_OnCollision(EnemyCreature& sender,
                                                               IPlayerDamageObject& damageObject) {
    if (!currentLevel || !currentLevel->IsLevelActive()) return;
    // Noted before the invisibility check, so a player who turns visible while still inside the
    // hunter can be struck later by RepeatLastingTouch.
    if (sender.IsHunter() && damageObject.IsPlayer()) hunterTouch = {sender, GroundDistanceTo(sender) + TOUCH_SLACK};
    if (player->IsInvisible() && sender.IsHunter()) return;

    const Creature& enemy = sender.GetCreature();
    // While the level is finishing, creatures that do no damage can still be touched.
    if (currentLevel->IsFinishing() && enemy.Damage() > 0) return;

    // The order matters for a creature with several markers: the first match decides.
    if (enemy.TryGetCreatureType<AnimatePlayerForDamageCreatureType>()) {
        senderCreature = sender;
        CountTowardsAttack();
    } else if (enemy.TryGetCreatureType<CollectInCollisionCreatureType>() ||
               enemy.TryGetCreatureType<SimpleCollisionCreatureType>()) {
        HandleDamageBothCollision(sender, damageObject);
    } else if (!enemy.TryGetCreatureType<OtherObjectCollisionCreatureType>()) {
        ResolveByChunkRule(sender, damageObject);
    } else if (damageObject.IsPlayer()) {
        HandleWhoStrongerDamageCollision(sender, damageObject);
    } else {
        sender.HandleEasyInteraction(damageObject);
    }
}

void PlayerCollisionsComponentSystem::ResolveByChunkRule(EnemyCreature& sender, IPlayerDamageObject& damageObject) {
    switch (chunkCollisionComponent->damageType) {
        case DamageType::DamageBoth: HandleDamageBothCollision(sender, damageObject); break;
        case DamageType::DamageWhoStronger: HandleWhoStrongerDamageCollision(sender, damageObject); break;
        case DamageType::None:
        case DamageType::DamageWhenInArea: break;
    }
}

void PlayerCollisionsComponentSystem::HandleDamageBothCollision(EnemyCreature& sender,
                                                                IPlayerDamageObject& damageObject) {
    player->HandleEasyInteraction(sender);
    sender.HandleEasyInteraction(damageObject);
}

void PlayerCollisionsComponentSystem::HandleWhoStrongerDamageCollision(EnemyCreature& sender,
                                                                       IPlayerDamageObject& damageObject) {
    const Creature& own = player->GetCreature();
    // The cooldown holds back these fights but not the bites of HandleDamageBothCollision.
    if (!isCollisionAvailable || !own.IsMoveAndRotateEnabled() || sender.IsCollisionLocked()) return;

    const InteractionDamageBalance balance = GetDamageBalance(sender);
    // Each side is given the other's preparation time. The balance is measured against the player
    // even if another object made the touch.
    sender.HandleDifficultInteraction(balance, damageObject, own.PrepareToAtackDuration());
    player->HandleDifficultInteraction(balance, sender, chunkCollisionComponent->revealPlayerToAiDelay, {},
                                       sender.GetCreature().PrepareToAtackDuration());
    SetCollisionCooldown();
}

InteractionDamageBalance PlayerCollisionsComponentSystem::GetDamageBalance(const EnemyCreature& enemy) const {
    // The player wins on size before a sneak attack is considered. Sizes 5 and 4 give
    // PlayerIsStronger; 4 and 4 give Equal and 3 and 4 EnemyIsStronger, unless IsSneakAttack turns
    // either into SneakAttackToEnemy.
    const int advantage = player->GetCreature().Size() - enemy.GetCreature().Size();
    if (advantage > 0) return InteractionDamageBalance::PlayerIsStronger;
    if (enemy.IsSneakAttack(player->Owner().Position())) return InteractionDamageBalance::SneakAttackToEnemy;
    return advantage == 0 ? InteractionDamageBalance::Equal : InteractionDamageBalance::EnemyIsStronger;
}

void PlayerCollisionsComponentSystem::SetCollisionCooldown() {
    const float seconds = chunkCollisionComponent->collisionCooldown;
    // Zero or less means no cooldown, and the flag stays up.
    if (seconds <= 0.f) return;
    isCollisionAvailable = false;
    Tweens::Sequence(this).Interval(seconds).Call([this] { isCollisionAvailable = true; });
}

// Touches are reported only as they begin, which would make the inside of a hunter the safest place in the level.
void PlayerCollisionsComponentSystem::RepeatLastingTouch() {
    constexpr float SECONDS_TO_GET_AWAY = 1.2f;
    // Taken out first and put back at the end, so the early return below forgets the touch.
    const HunterTouch touch = std::exchange(hunterTouch, {});
    EnemyCreature* hunter = touch.hunter;
    if (!hunter || !hunter->IsActiveEnemy() || !hunter->IsAlive() || GroundDistanceTo(*hunter) > touch.reach) return;

    const bool isFree = player->GetCreature().IsMoveAndRotateEnabled() && !player->IsInvisible();
    // Being held or invisible restarts the count instead of pausing it: after 1 second free and a
    // moment held, another full 1.2 seconds are needed.
    const float freeSeconds = isFree ? touch.freeSeconds + GameManager::DeltaTime() : 0.f;
    const bool isDue = freeSeconds >= SECONDS_TO_GET_AWAY;
    if (isDue) EnemySpawner_OnCollision(*hunter, *player);
    // The strike above may have noted the touch anew, with a reach up to 0.2 longer. Restoring the
    // old one keeps it from growing with each strike: a touch begun at 1.0 lasts up to 1.2.
    hunterTouch = {hunter, touch.reach, isDue ? 0.f : freeSeconds};
}

float PlayerCollisionsComponentSystem::GroundDistanceTo(const EnemyCreature& enemy) const {
    const Vector3 offset = enemy.Owner().Position() - player->Owner().Position();
    return std::hypot(offset.x, offset.z);
}

void PlayerCollisionsComponentSystem::UpdateLevelComponent() {
    // Comes before the early return, so hunters are followed even when no attack is being counted.
    RepeatLastingTouch();
    if (!isPlayerInCollisionDelay || !senderCreature || currentLevel->IsFinishing()) return;
    // An enemy that leaves play reports no end of the touch.
    if (!senderCreature->IsActiveEnemy()) return StopAttacking(*senderCreature);
    playerInCollisionDuration += GameManager::DeltaTime();
    if (playerInCollisionDuration >= chunkCollisionComponent->attackCooldown) AttackTouchedEnemy();
}

void PlayerCollisionsComponentSystem::CountTowardsAttack() {
    playerInCollisionDuration = 0.f;
    isPlayerInCollisionDelay = true;
}

void PlayerCollisionsComponentSystem::AttackTouchedEnemy() {
    // Counting pauses during the blow; landing it starts the next wait.
    isPlayerInCollisionDelay = false;
    const auto land = WhileAlive([this] {
        // Counting restarts before the hit, so that if the hit destroys the enemy, StopAttacking
        // has the last word on the flag.
        CountTowardsAttack();
        if (senderCreature && senderCreature->IsActiveEnemy()) senderCreature->HandleEasyInteraction(*player);
    });
    player->HandleDifficultInteraction(InteractionDamageBalance::PlayerIsStronger, *senderCreature, 0.f, land, 0.f);
}

void PlayerCollisionsComponentSystem::EnemySpawner_OnCollisionExit(EnemyCreature& sender) {
    StopAttacking(sender);
}

void PlayerCollisionsComponentSystem::EnemyCreature_OnEnemyDestroyed(EnemyCreature& enemy) {
    StopAttacking(enemy);
}

void PlayerCollisionsComponentSystem::StopAttacking(EnemyCreature& enemy) {
    // The end of a touch with another enemy must not stop the attack on this one.
    if (senderCreature != &enemy) return;
    isPlayerInCollisionDelay = false;
    senderCreature.Reset();
}

}  // namespace game
