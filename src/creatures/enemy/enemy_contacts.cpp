/*
 * Carries a contact from the collision event to its result. The events are narrowed to the player
 * and other damage objects, then passed to the spawner. The two Handle methods turn an interaction
 * into a blow that lands at once, after a delay or when an animation ends. UpdateAfterCollision
 * takes the health and starts the death. Meanwhile isCollisionLocked holds off easy interactions.
 */
#include "creatures/behaviour/state.h"
#include "creatures/contacts/i_player_damage_object.h"
#include "creatures/contacts/interaction_damage_balance.h"
#include "creatures/creature/creature.h"
#include "creatures/enemy/enemy_creature.h"
#include "creatures/player/player.h"
#include "creatures/reactions/base_enemy_creature_component.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "world/spawning/enemy_spawner.h"

namespace game {

namespace {

// A collider with a body is the player's only if that body is the player's own; without one, the
// player is asked about the collider itself. Otherwise the damage object is looked up on the owner
// of the body or collider, and there may be none.
IPlayerDamageObject* FindDamageObject(Collider& other, Player& player) {
    const Handle<Body> body = other.AttachedBody();
    if (body ? body == player.GetCreature().Rigidbody() : player.IsPlayerCollision(other)) return &player;
    return (body ? body->Owner() : other.Owner()).GetComponent<IPlayerDamageObject>();
}

}  // namespace

void EnemyCreature::Creature_OnCollision(Collider& other) {
    Player* player = Player::Current();
    IPlayerDamageObject* damageObject = player ? FindDamageObject(other, *player) : nullptr;
    if (!damageObject) return;
    if (!damageObject->IsPlayer() || player->IsRightCollision(other, canDamageInBody))
        CollisionWithPlayer(*damageObject);
}

void EnemyCreature::Creature_OnCollisionExit(Collider& other) {
    const Player* player = Player::Current();
    const Handle<Body> body = other.AttachedBody();
    // Only the player's body counts here, so leaving another damage object reports nothing.
    if (!player || !body || body != player->GetCreature().Rigidbody()) return;
    if (player->IsRightCollision(other, canDamageInBody)) CollisionExit();
}

void EnemyCreature::CollisionWithPlayer(IPlayerDamageObject& damageObject) {
    if (isActiveEnemy) EnemySpawner::Instance().Enemy_OnCollision(*this, damageObject);
}

void EnemyCreature::CollisionExit() {
    if (isActiveEnemy) EnemySpawner::Instance().Enemy_OnCollisionExit(*this);
}

bool EnemyCreature::IsSneakAttack(Vector3 attackerPosition) const {
    // Measured from the enemy's heading: with a limit of 120, an attacker right behind at 180
    // counts, and one at the side at 90 does not.
    return Angle(Owner().Forward(), attackerPosition - Owner().Position()) > sneakAttackAngle;
}

void EnemyCreature::HandleEasyInteraction(const IPlayerDamageObject& damageObject) {
    if (isCollisionLocked) return;
    // Read now, so a delayed blow no longer needs the damage object.
    const Blow blow{damageObject.Damage(), damageObject.AtackForce()};
    if (isNeedAttackAnimationOnCollision) return UpdateWithAnimation(InteractionAnimation::Attack, blow, 0.f);
    if (!hasCollisionDelay) return UpdateAfterCollision(blow);

    // Further easy contacts are ignored until the blow lands, so blows do not pile up.
    isCollisionLocked = true;
    Tweens::After(this, collisionDelay, [this, blow] {
        isCollisionLocked = false;
        UpdateAfterCollision(blow);
    });
}

void EnemyCreature::HandleDifficultInteraction(InteractionDamageBalance balance,
                                               const IPlayerDamageObject& damageObject, float delay) {
    const Blow blow{damageObject.Damage(), damageObject.AtackForce()};
    // A blow equal to the health is lethal: 5 health less 5 damage leaves 0.
    const bool isLethal = creature->Health() <= blow.damage;
    switch (balance) {
        case InteractionDamageBalance::PlayerIsStronger:
        case InteractionDamageBalance::SneakAttackToEnemy:
            UpdateWithAnimation(isLethal ? InteractionAnimation::Die : InteractionAnimation::TakeDamage, blow, delay);
            break;
        case InteractionDamageBalance::Equal:
            if (isLethal) return UpdateWithAnimation(InteractionAnimation::Die, blow, delay);
            // A survivor takes the damage at once, without an animation or the delay, and then
            // flees.
            UpdateAfterCollision(blow);
            EscapeFromPlayer();
            break;
        case InteractionDamageBalance::EnemyIsStronger:
            // The enemy loses no health here, because an Attack animation finishes without
            // applying the blow.
            UpdateWithAnimation(InteractionAnimation::Attack, blow, delay,
                                [this] { MoveFromPlayerAfterInteraction(); });
            break;
        case InteractionDamageBalance::None: break;
    }
}

void EnemyCreature::UpdateWithAnimation(InteractionAnimation kind, Blow blow, float delay, Action followUp) {
    if (IsHidingAtLevelEnd() || !isAlive) return;
    if (disableCollisionOnAttackAnimation) isCollisionLocked = true;
    StopMoving();
    // The bar is told of the loss now, while the health itself changes when the animation
    // finishes.
    if (kind != InteractionAnimation::Attack) creature->ForceHealthBarDamage(blow.damage);

    const Action finish = WhileAlive([this, kind, blow, followUp] { FinishAnimatedInteraction(kind, blow, followUp); });
    RunAfter(delay, [this, kind, finish] {
        if (kind == InteractionAnimation::Attack) creature->PlayAttackAudio();
        creature->ShowInteractAnimation(kind, finish);
    });
}

void EnemyCreature::FinishAnimatedInteraction(InteractionAnimation kind, Blow blow, const Action& followUp) {
    if (isKilled) return;
    if (disableCollisionOnAttackAnimation) isCollisionLocked = false;
    if (kind != InteractionAnimation::Attack) UpdateAfterCollision(blow);
    // The blow above may have ended this life, and a dying enemy must not go back to its default
    // state.
    if (!isAlive || IsHidingAtLevelEnd()) return;
    ResetToDefault();
    if (followUp) followUp();
}

void EnemyCreature::EscapeFromPlayer() {
    if (IsHidingAtLevelEnd()) return;
    TransitTo(creature->NavMeshAgent() ? State::NavMeshEscape : defaultState);
}

void EnemyCreature::MoveFromPlayerAfterInteraction() {
    EscapeFromPlayer();
    Player::OnUp.Add(this, &EnemyCreature::Player_OnUp);
}

void EnemyCreature::Player_OnUp() {
    // Each subscription serves one call, and a later interaction adds it again.
    Player::OnUp.Remove(this);
    // An enemy held by a newer interaction keeps its state.
    if (isAlive && !isCollisionLocked) ResetToDefault();
}

void EnemyCreature::UpdateAfterCollision(Blow blow) {
    creature->SetHealth(creature->Health() - blow.damage);
    for (const Handle<BaseEnemyCreatureComponent>& addOn : baseEnemyCreatureComponents) addOn->CreatureAttacked();
    creature->PlayAttackAudio();
    // isAlive falls at once, even if Die waits for delayToDisable, so another blow in that time
    // does not schedule a second death.
    if (creature->Health() > 0 || !isAlive) return;
    isAlive = false;
    RunAfter(delayToDisable, [this, blow] { Die(blow.force); });
}

void EnemyCreature::RunAfter(float seconds, Action action) {
    // Zero runs the action inside this call, before the caller goes on. Other values make a timer
    // on this enemy, which ForgetLife cancels.
    if (seconds == 0.f) return action();
    Tweens::After(this, seconds, std::move(action));
}

}  // namespace game
