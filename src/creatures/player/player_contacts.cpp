/*
 * Settles what a touch or a fight with an enemy costs the player. A light touch lands at once, or
 * out of the death animation when it would take the last health. A fight goes through stages: a
 * delay, an animation, then EndFight, which takes the health and later lets GetUp raise OnUp. Both
 * ways end in TryRestartPlayer, which may wait for the health bar, and CancelPendingHits breaks
 * off stages that are still waiting.
 */
#include "core/audio/audio_manager.h"
#include "core/audio/sound_types.h"
#include "creatures/contacts/interaction_damage_balance.h"
#include "creatures/creature/creature.h"
#include "creatures/enemy/enemy_creature.h"
#include "creatures/player/player.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"
#include "interface/hud/world/health_bar.h"

namespace game {

namespace {

// The handle is tested first, since the enemy may be gone by the time a delayed step asks.
bool IsOutOfTheFight(const EnemyCreature* enemy) {
    return !enemy || !enemy->GetCreature().IsVisible() || enemy->GetCreature().Health() <= 0;
}

}  // namespace

void Player::HandleEasyInteraction(EnemyCreature& enemy) {
    const int damage = enemy.GetCreature().Damage();
    if (damage > 0) {
        TryUpdateWithAnimation(damage);
    } else {
        CollidedWithEnemy();
    }
    IncreaseGlow(damage > 0);
    if (enemy.IsBitable()) GetCreature().ShowInteractAnimation(InteractionAnimation::Attack);
}

void Player::TryUpdateWithAnimation(int damage) {
    // A hit equal to the health already kills: at 10 health, 9 damage lands at once, while 10
    // plays the death first and lands from its callback.
    if (GetCreature().Health() > damage) return UpdateAfterCollision(damage);
    GetCreature().ShowInteractAnimation(InteractionAnimation::Die, WhileAlive([this, damage] {
                                            UpdateAfterCollision(damage);
                                            // The blow does not land on an invisible player, who must not stay lying.
                                            if (IsInvisible()) GetCreature().ResetAnimation();
                                        }));
}

void Player::UpdateAfterCollision(int damage) {
    // Asked when the blow lands, not when it starts, so a player who turned invisible during the
    // death animation loses nothing.
    if (IsInvisible()) return;
    IncreaseGlow(true);
    GetCreature().SetHealth(GetCreature().Health() - damage);
    AudioManager::Play(ConstantSoundType::PlayerCreatureTakeDamage);
    CollidedWithEnemy();
    TryRestartPlayer();
}

void Player::HandleDifficultInteraction(InteractionDamageBalance balance, EnemyCreature& enemy,
                                        float revealPlayerToAiDelay, Action callback, float delayBeforeTakeDamage) {
    const bool isLost = balance == InteractionDamageBalance::EnemyIsStronger;
    // The later stages capture this record by value, so they need neither the arguments of this
    // call nor the enemy to learn the damage.
    const Fight fight{enemy, enemy.GetCreature().Damage(), isLost, revealPlayerToAiDelay, std::move(callback)};
    if (fight.damage > 0) ChangeMovementState(false);
    if (isLost) {
        isDown = true;
        OnDown.Raise();
    }

    const Tween windUp = Tweens::After(&takeDamageDelayId, delayBeforeTakeDamage, [this, fight] {
        if (IsOutOfTheFight(fight.enemy)) return AbandonFight(fight);
        ShowFight(fight);
    });
    // Completing the delay early runs its callback at once, and the same test there leads to
    // AbandonFight instead of the animation.
    windUp.OnUpdate([fight, windUp] {
        if (IsOutOfTheFight(fight.enemy)) windUp.Complete();
    });
}

void Player::AbandonFight(const Fight& fight) {
    ChangeMovementState(true);
    GetUp();
    if (fight.callback) fight.callback();
}

void Player::ShowFight(const Fight& fight) {
    Creature& own = GetCreature();
    InteractionAnimation animation = InteractionAnimation::Attack;
    if (fight.isLost) {
        animation = own.Health() > fight.damage ? InteractionAnimation::TakeDamage : InteractionAnimation::Die;
        // The bar shows the loss as the blow is seen, while the health itself falls only in
        // EndFight.
        own.ForceHealthBarDamage(fight.damage);
    }
    own.ShowInteractAnimation(animation, WhileAlive([this, fight] { EndFight(fight); }));
}

void Player::EndFight(const Fight& fight) {
    ChangeMovementState(true);
    // Must come before TryRestartPlayer, which reads the reduced health.
    if (fight.isLost) GetCreature().SetHealth(GetCreature().Health() - fight.damage);
    IncreaseGlow(false);
    CollidedWithEnemy();
    if (fight.isLost) TryRestartPlayer();
    Tweens::After(this, fight.revealDelay, [this] { GetUp(); });
    if (fight.callback) fight.callback();
}

void Player::GetUp() {
    isDown = false;
    OnUp.Raise();
}

void Player::TryRestartPlayer() {
    if (GetCreature().Health() > 0 || IsInvisible()) return;
    HealthBar* bar = GetCreature().GetHealthBar();
    if (!bar || bar->IsReady()) return OnNeedRestart.Raise();
    // The player stands still until the bar has caught up, and HealthBar_OnReady gives the
    // movement back.
    ChangeMovementState(false);
    bar->OnHealthBarReady.Add(this, &Player::HealthBar_OnReady);
}

void Player::HealthBar_OnReady() {
    // Unsubscribes before raising the event, so one death asks for one restart.
    if (HealthBar* bar = GetCreature().GetHealthBar()) bar->OnHealthBarReady.Remove(this);
    OnNeedRestart.Raise();
    ChangeMovementState(true);
}

void Player::CancelPendingHits() {
    Tweens::Kill(&takeDamageDelayId);
    GetCreature().CancelInteractAnimations();
    if (HealthBar* bar = GetCreature().GetHealthBar()) bar->OnHealthBarReady.Remove(this);
    // The cancelled stages can no longer raise OnUp, so listeners that heard OnDown get it here.
    if (isDown) GetUp();
}

}  // namespace game
