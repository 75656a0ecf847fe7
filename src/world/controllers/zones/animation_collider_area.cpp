/*
 * Changes how the player's creature moves and looks while it is inside a zone. Trigger events tell
 * whether it is in or out, TrySetPlayerTrigger lets only real changes through, and the switch is
 * then made at once or as a transition. The steps of a transition share
 * offsetAnimationsAnimationId, so they are paused, resumed and killed together. Offsets are added
 * to normalWalk, the pose recorded for the creature and shared by the areas, and not to the
 * current pose.
 */
#include "world/controllers/zones/animation_collider_area.h"

#include "core/audio/audio_manager.h"
#include "core/components/local_trigger.h"
#include "core/level/level_manager.h"
#include "creatures/creature/creature.h"
#include "creatures/effects/effect_handler.h"
#include "creatures/markers/animation_colliders_info_type.h"
#include "creatures/player/player.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "interface/hud/game/game_window.h"

namespace game {

REGISTER(AnimationColliderArea);

Global<AnimationColliderArea::NormalWalk> AnimationColliderArea::normalWalk;

void AnimationColliderArea::OnCreate() {
    BaseGroundController::OnCreate();
    GameWindow::OnJoystick.Add(this, &AnimationColliderArea::GameWindow_OnJoystick);
    LevelManager::OnLevelCreated.Add(this, &AnimationColliderArea::LevelManager_OnLevelCreated);
    LevelManager::OnLevelEnded.Add(this, &AnimationColliderArea::LevelManager_OnLevelEnded);
    for (const Handle<LocalTrigger>& trigger : triggers) {
        trigger->OnEnterTrigger.Add(this, &AnimationColliderArea::Trigger_OnEnterTrigger);
        trigger->OnExitTrigger.Add(this, &AnimationColliderArea::Trigger_OnExitTrigger);
    }
}

// A zone that is destroyed around the creature reports no exit.
void AnimationColliderArea::OnDestroy() {
    // Switches at once, because a transition's callbacks would need this area to live on.
    if (isAnimationApplied && currentPlayer && playerVisual) SwitchAtOnce(false);
    isFirstMove = true;
}

void AnimationColliderArea::Initialize(Player& player) {
    // Compared before the base call, which may change currentPlayer.
    const bool isSamePlayer = currentPlayer == &player;
    BaseGroundController::Initialize(player);
    // Repeated calls for the same player stop here until the end of a level clears the flag;
    // another player gets through.
    if (std::exchange(initilized, true) && isSamePlayer) return;
    KillTweens();

    Creature& creature = player.GetCreature();
    const auto* marker = creature.TryGetCreatureType<AnimationCollidersInfoType>();
    hasOwnInfo = marker != nullptr;
    animatioinColliderInfo = marker ? marker->animatioinColliderInfo : defaultAnimationColliderInfo;
    playerVisual = creature.CreatureVisualObject();
    // Recorded once for each new creature: read again later, the pose might already contain a
    // zone's offset.
    if (playerVisual && normalWalk->creature != &creature) {
        *normalWalk = {creature, playerVisual->LocalPosition(), playerVisual->LocalEulerAngles(),
                       creature.ExternalSpeedMultiplier()};
    }
}

void AnimationColliderArea::Trigger_OnEnterTrigger(Collider& zone, Collider& other) {
    const AnimatioinColliderInfo& info = animatioinColliderInfo;
    if (info.alternativeTrigger == &other) inTrigger.emplace(zone);
    // The default trigger decides the entry; where the info has none, the visual object's own
    // collider does.
    if (info.defaultTrigger ? info.defaultTrigger == &other : playerVisual == &other.Owner()) TrySetPlayerTrigger(true);
}

void AnimationColliderArea::Trigger_OnExitTrigger(Collider& zone, Collider& other) {
    const AnimatioinColliderInfo& info = animatioinColliderInfo;
    bool isLeaving = playerVisual == &other.Owner();
    if (info.alternativeTrigger) {
        const bool hasLeftAZone = info.alternativeTrigger == &other && inTrigger.erase(zone) > 0;
        // With an alternative trigger, the creature is out only when that trigger is in no zone.
        // Inside A and B, leaving A keeps B in the set and changes nothing; leaving B empties it
        // and counts as the exit.
        isLeaving = (hasLeftAZone || info.defaultTrigger == &other) && inTrigger.empty();
    }
    if (isLeaving) TrySetPlayerTrigger(false);
}

void AnimationColliderArea::TrySetPlayerTrigger(bool isEnabling) {
    // The exchange stores the new state and returns the old one, so entering a second, overlapping
    // zone does nothing.
    if (!playerVisual || std::exchange(isAnimationApplied, isEnabling) == isEnabling) return;
    // Delayed calls of an unfinished opposite transition would otherwise undo this one.
    Tweens::Kill(&offsetAnimationsAnimationId);
    // Holds until the joystick moves or a first switch uses it up, so a creature that starts
    // inside a zone is changed without a transition.
    if (std::exchange(*isFirstMove, false)) {
        SwitchAtOnce(isEnabling);
    } else if (isEnabling) {
        AnimateEntering();
    } else {
        AnimateLeaving();
    }
}

void AnimationColliderArea::SwitchAtOnce(bool isEnabling) {
    const AnimatioinColliderInfo& info = animatioinColliderInfo;
    SwitchAnimation(isEnabling);
    SwitchSpeed(isEnabling);
    playerVisual->SetLocalPosition(normalWalk->startPosition +
                                   (isEnabling ? info.offsetOnDefault : info.offsetOnAlternativeWalking));
    // Only one looping effect is remembered, so the old one must go before it is replaced.
    StopLoopEffect();
    if (isEnabling) defaultEffect = CreateLoopingEffect(info.defaultParticle);
}

void AnimationColliderArea::AnimateEntering() {
    const AnimatioinColliderInfo& info = animatioinColliderInfo;
    // The zone's speed applies only when the shift is complete, whereas on leaving the normal
    // speed returns at once.
    ShiftModel(info.offsetOnDefault).OnComplete([this] {
        AudioManager::Play(SoundType::DefaultWalkStart);
        SwitchSpeed(true);
    });
    DuringTransition(info.delayToReturnAnimation, [this] { SwitchAnimation(true); });
    CreateDefaultEffects();
    // Ends the looping effect that CreateDefaultEffects has just started, once the model is fully
    // tilted.
    TiltModel(info.rotationOffsetOnDefault, [this] { StopLoopEffect(); });
}

void AnimationColliderArea::AnimateLeaving() {
    const AnimatioinColliderInfo& info = animatioinColliderInfo;
    SwitchSpeed(false);
    ShiftModel(info.offsetOnAlternativeWalking).OnComplete([] { AudioManager::Play(SoundType::DefaultWalkEnd); });
    DuringTransition(info.delayToAlternativeWalkAnimation, [this] { SwitchAnimation(false); });
    TiltModel(info.rotationOffsetOnAlternativeWalking, [this] {
        StopLoopEffect();
        CreateAlternativeEffects();
    });
}

void AnimationColliderArea::DuringTransition(float delay, Action action) {
    // Under the shared id, a delayed call pauses and dies with the tweens of its transition.
    Tweens::After(&offsetAnimationsAnimationId, delay, std::move(action)).BindTo(playerVisual);
}

Tween AnimationColliderArea::ShiftModel(Vector3 offset) {
    const AnimationInfo& timing = animatioinColliderInfo.offsetAnimationInfo;
    return timing.Setup(Tweens::MoveLocal(playerVisual, normalWalk->startPosition + offset, timing.duration),
                        &offsetAnimationsAnimationId);
}

void AnimationColliderArea::TiltModel(Vector3 degrees, Action atFullTilt) {
    const auto turnTo = [this](Vector3 angles, const AnimationInfo& timing) {
        return timing.Setup(Tweens::RotateLocal(playerVisual, angles, timing.duration), &offsetAnimationsAnimationId);
    };
    // Tilts away from the recorded rotation and then back to it: from a pitch of 0, an offset of
    // 15 leads to 15 and back to 0. The callback holds its own copy of turnTo, since it runs after
    // this method has returned.
    turnTo(normalWalk->startRotation + degrees, animatioinColliderInfo.rotationOffsetAnimationInfo)
        .OnComplete([this, turnTo, atFullTilt = std::move(atFullTilt)] {
            atFullTilt();
            turnTo(normalWalk->startRotation, animatioinColliderInfo.rotateBackToStartRotation);
        });
}

void AnimationColliderArea::SwitchAnimation(bool isEnabling) {
    if (Animator* animator = currentPlayer->GetCreature().GetAnimator()) {
        // Clears the opposite trigger, which could still be waiting and would reverse this switch
        // later.
        animator->ResetTrigger(isEnabling ? returnToNormalTriggerName : triggerName);
    }
    currentPlayer->SetTriggerHash(isEnabling ? triggerName : returnToNormalTriggerName);
    currentPlayer->ToggleEffects(isEnabling);
}

void AnimationColliderArea::SwitchSpeed(bool isEnabling) {
    const float ownMultiplier = isEnabling ? animatioinColliderInfo.defaultSpeedMultiply : normalWalk->speedMultiplier;
    // A creature without its own info gets 1 both inside and outside the zone.
    currentPlayer->GetCreature().SetExternalSpeedMultiplier(hasOwnInfo ? ownMultiplier : 1.f);
}

void AnimationColliderArea::GameWindow_OnJoystick(Vector2 direction) {
    // A transition advances only while the player steers; with the stick at rest it waits where it
    // is.
    if (direction == Vector2(0.f)) return Tweens::Pause(&offsetAnimationsAnimationId);
    isFirstMove = false;
    Tweens::Resume(&offsetAnimationsAnimationId);
}

EffectHandler& AnimationColliderArea::SpawnEffect(const AnimationColliderEffectHandler& effect) const {
    EffectHandler& instance = Instantiate(*effect.effectHandler, &currentPlayer->Owner());
    instance.Owner().SetLocalPosition(effect.spawnOffset);
    // Multiplies the template's own scale: 0.5 with a multiple of 3 becomes 1.5.
    instance.Owner().SetLocalScale(instance.Owner().LocalScale() * effect.scaleMultiple);
    return instance;
}

EffectHandler* AnimationColliderArea::CreateLoopingEffect(const AnimationColliderEffectHandler& effect) const {
    if (!effect.effectHandler) return nullptr;
    EffectHandler& instance = SpawnEffect(effect);
    instance.PlayLoopingEffect(true);
    return &instance;
}

void AnimationColliderArea::CreateStartEffect(const AnimationColliderEffectHandler& effect) {
    if (!effect.effectHandler) return;
    // Copies the effect's settings, because repeated spawns run after the reference may have gone.
    const auto spawn = [this, effect] { SpawnEffect(effect).PlayEffect(true); };
    spawn();
    // loopCount includes the spawn just made: a count of 3 adds two more, one after each delay.
    // They run under `this` and not the transition's id, so neither a resting joystick nor the
    // next switch stops them.
    if (effect.isNeedSpawnMultiplyTimes && effect.loopCount > 1) {
        Tweens::After(this, effect.delay, spawn).Loops(effect.loopCount - 1).BindTo(currentPlayer);
    }
}

void AnimationColliderArea::CreateDefaultEffects() {
    if (!hasOwnInfo) return;
    DuringTransition(animatioinColliderInfo.defaultStartParticle.delayBeforeSpawn,
                     [this] { CreateStartEffect(animatioinColliderInfo.defaultStartParticle); });
    StopLoopEffect();
    defaultEffect = CreateLoopingEffect(animatioinColliderInfo.defaultParticle);
}

void AnimationColliderArea::CreateAlternativeEffects() {
    if (hasOwnInfo) CreateStartEffect(animatioinColliderInfo.alternativeStartParticle);
}

void AnimationColliderArea::StopLoopEffect() {
    // Forgets the effect at once, though its object lives on for the destroy delay, so a second
    // call cannot stop it again.
    EffectHandler* effect = std::exchange(defaultEffect, {});
    if (!effect) return;
    effect->StopEffect();
    DestroyOwner(effect, effect->DestroyDelay());
}

void AnimationColliderArea::KillTweens() {
    // Two ids are in use: this one for repeated start effects, the other for transitions.
    Tweens::Kill(this);
    Tweens::Kill(&offsetAnimationsAnimationId);
}

void AnimationColliderArea::LevelManager_OnLevelCreated() {
    // Zones left over from the previous level would keep the set from becoming empty, and no exit
    // would be recognised.
    inTrigger.clear();
    isAnimationApplied = false;
    KillTweens();
}

void AnimationColliderArea::LevelManager_OnLevelEnded() {
    // Makes the next Initialize read the creature's info again, even for the same player.
    initilized = false;
    isFirstMove = true;
}

}  // namespace game
