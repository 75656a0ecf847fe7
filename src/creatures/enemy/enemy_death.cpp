/*
 * Carries an enemy from its lethal hit out of play, at once or after a spell as a ragdoll. Die
 * chooses the route, and both routes meet in ForceKill, which runs the effects, the add-ons and
 * the listeners, then raises the score and last of all asks the spawner for removal.
 */
#include <utility>

#include "core/audio/audio_manager.h"
#include "core/audio/sound_types.h"
#include "creatures/creature/creature.h"
#include "creatures/effects/effect_handler.h"
#include "creatures/effects/pooled_effect.h"
#include "creatures/enemy/enemy_creature.h"
#include "creatures/ragdoll/ragdoll.h"
#include "creatures/reactions/base_enemy_creature_component.h"
#include "engine/animation/animator.h"
#include "engine/tween/tweens.h"
#include "world/spawning/spawn_area.h"

namespace game {

void EnemyCreature::Die(Vector3 force) {
    if (!isRagdollOnDie) return ForceKill();
    StopMoving();
    ToggleColliders(false);
    EnableRagdoll(force);
    Tweens::After(this, delayBeforeHideAfterRagdoll, [this] {
        RecoverFromRagdoll();
        ForceKill();
    });
}

void EnemyCreature::EnableRagdoll(Vector3 force) {
    if (Animator* animator = creature->GetAnimator()) animator->SetEnabled(false);
    ragdoll->EnableRagdoll();
    ragdoll->AddForce(force);
}

void EnemyCreature::RecoverFromRagdoll() {
    if (!ragdoll || !ragdoll->IsRagdollEnabled()) return;
    ragdoll->ResetBones();
    if (Animator* animator = creature->GetAnimator()) animator->SetEnabled(true);
    ragdoll->DisableRagdoll();
}

void EnemyCreature::ForceKill() {
    // While isKilled is set, further calls end here. A ForceKill during the ragdoll delay is thus
    // paid once, and the delayed one does nothing.
    if (std::exchange(isKilled, true)) return;
    isAlive = false;
    // Read before anything else happens, as leaving play forgets an overridden worth.
    const int score = Worth();
    DestroyEnemy();
    OnNeedUpdateScore.Raise(score);
    NeedRemoveEnemy();
}

void EnemyCreature::DestroyEnemy() {
    if (!creature->TryPlayDeathAudio()) AudioManager::Play(SoundType::EnemyDeath, ConstantSoundType::EnemyDeath);
    if (deathEffectTemplate) PlayDeathEffect();
    if (creature->IsTakingDamageAnimationEnabled() || !disableCollisionOnAttackAnimation) creature->ResetAnimation();
    for (const Handle<BaseEnemyCreatureComponent>& addOn : baseEnemyCreatureComponents) addOn->CreatureDeath();
    OnEnemyDestroyed.Raise(*this);
    if (area) area->RemoveCreature(*this, false);
}

void EnemyCreature::PlayDeathEffect() {
    EffectHandler& effect = PlayPooledEffect(deathEffectTemplate, nullptr, Owner().TransformPoint(effectOffset));
    // Worked out from the template, as a reused effect may still have its last scale. A
    // scaleMultiply of 2 and a deathEffectFactor of 1.5 give three times the template's size.
    effect.Owner().SetLocalScale(deathEffectTemplate->Owner().LocalScale() * (scaleMultiply * deathEffectFactor));
}

}  // namespace game
