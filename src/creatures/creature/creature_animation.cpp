/*
 * Feeds a creature's motion into its animator and plays its one-off animations. Movement code
 * passes positions and headings to AnimateTravel and AnimateTurn, which turn them into smoothed
 * animator parameters. ShowInteractAnimation sets a trigger and parks the callback until an
 * animation state changes or a death delay runs out, and CancelInteractAnimations drops whatever
 * is still parked.
 */
#include <utility>

#include "core/audio/audio_manager.h"
#include "core/audio/sound_types.h"
#include "core/flow/game_manager.h"
#include "creatures/animation/attack_animation_state.h"
#include "creatures/animation/movement_animation_state.h"
#include "creatures/creature/creature.h"
#include "engine/animation/animation_id.h"
#include "engine/animation/animator.h"
#include "engine/tween/tweens.h"

namespace game {

namespace {

// "Speed" counts hundredths of a unit per update.
constexpr float SPEED_VALUE_PER_UNIT = 100.f;

// The list is emptied before the first call, so a callback may queue another one, which then waits
// for the next animation instead of running in this loop.
void RunAll(std::vector<Action>& waiting) {
    for (const Action& action : std::exchange(waiting, {})) action();
}

}  // namespace

void Creature::AnimateSpeed(float value) {
    if (animator) animator->SetFloat(SPEED_KEY, value, speedDampTime, GameManager::SmoothDeltaTime());
}

// Moving 0.05 units since the last call gives 0.05 * 100 = 5.
void Creature::AnimateTravel(Vector3 position) {
    AnimateSpeed(Distance(position, lastPosition) * SPEED_VALUE_PER_UNIT);
    lastPosition = position;
}

void Creature::AnimateTurn(Vector3 forward) {
    if (animator) animator->SetFloat(ROTATION_KEY, turn.Follow(forward, GameManager::SmoothDeltaTime()));
}

// Clearing the flag stops MoveByTransform from overwriting the fixed value. A value of 0 or less
// changes nothing.
void Creature::SetConstSpeedAnimationValue(float value, bool isDamping) {
    if (value <= 0.f || !animator) return;
    isNeedChangeSpeedAnimationValue = false;
    if (isDamping) {
        AnimateSpeed(value);
    } else {
        animator->SetFloat(SPEED_KEY, value);
    }
}

void Creature::SetAnimationTrigger(AnimationId name) {
    if (animator) animator->SetTrigger(name);
}

void Creature::ResetAnimation() {
    isLyingDead = false;
    if (animator) animator->Play(ANIMATION_DEFAULT_STATE);
}

void Creature::PlayFinishAnimation() {
    if (isLyingDead) ResetAnimation();
    StopBody();
    SetIsMoveAndRotateEnabled(false);
    SetAnimationTrigger(FINISH_ANIMATION);
}

void Creature::StartWalkAnimations(std::optional<Vector3> newForward) {
    StopBody();
    if (newForward) turn.Reset(*newForward);
    if (!animator) return;
    animator->SetFloat(SPEED_KEY, 0.f);
    animator->SetFloat(ROTATION_KEY, 0.f);
    animator->SetTrigger(WALK);
}

void Creature::ShowInteractAnimation(InteractionAnimation kind, Action onComplete) {
    if (kind == InteractionAnimation::Attack && isAttackAnimationEnabled) {
        ShowAttack(std::move(onComplete));
    } else if (kind == InteractionAnimation::TakeDamage && isTakingDamageAnimationEnabled) {
        ShowHit(std::move(onComplete));
    } else if (kind == InteractionAnimation::Die && isTakingDamageAnimationEnabled) {
        // Death waits for a fixed time, not for a state to end; the id lets
        // CancelInteractAnimations stop the wait.
        if (onComplete) Tweens::Sequence(&deathDelayId).Interval(deathAnimationDuration).Call(std::move(onComplete));
        SetAnimationTrigger(DIE);
        isLyingDead = true;
    } else if (onComplete) {
        onComplete();
    }
}

void Creature::ShowAttack(Action onComplete) {
    auto* attack = animator ? animator->GetBehaviour<AttackAnimationState>() : nullptr;
    // A bite already in progress is neither restarted nor heard again; the new callback just joins
    // those waiting for its end.
    if (!attack || !attack->IsInState()) {
        AudioManager::Play(SoundType::PlayerCreatureBite);
        SetAnimationTrigger(BITE);
    }
    if (!onComplete) return;
    if (!attack) return onComplete();
    afterAttack.push_back(std::move(onComplete));
    attack->OnExit.Add(this, &Creature::FinishAttack);
}

void Creature::ShowHit(Action onComplete) {
    auto* movement = animator ? animator->GetBehaviour<MovementAnimationState>() : nullptr;
    SetAnimationTrigger(TAKE_DAMAGE);
    if (!onComplete) return;
    if (!movement) return onComplete();
    afterHit.push_back(std::move(onComplete));
    // Entering the movement state again marks the end of the hit.
    movement->OnEnter.Add(this, &Creature::FinishHit);
}

void Creature::FinishAttack() {
    RunAll(afterAttack);
}

void Creature::FinishHit() {
    RunAll(afterHit);
}

void Creature::CancelInteractAnimations() {
    afterAttack.clear();
    afterHit.clear();
    Tweens::Kill(&deathDelayId);
    if (!animator) return;
    // A trigger that was set but not yet consumed would otherwise start its animation later.
    for (const AnimationId trigger : {BITE, TAKE_DAMAGE, DIE}) animator->ResetTrigger(trigger);
}

}  // namespace game
