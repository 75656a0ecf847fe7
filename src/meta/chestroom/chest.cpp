/*
 * Takes one chest from its closed look to the end of its spark. Tap only reports the choice, Open
 * locks the chest, and OpenVisual starts the lid's clip; from there the clip's events play the
 * open effect, launch the spark and raise OnOpen. SetupVisualChest has to come first, because
 * resetting, jumping and opening all use currentChestInfo unchecked.
 */
#include "meta/chestroom/chest.h"

#include "creatures/effects/effect_handler.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/spline/spline.h"
#include "engine/spline/spline_follower.h"
#include "interface/animation/base_animation.h"
#include "meta/chestroom/chest_info.h"

namespace game {

REGISTER(Chest);

void Chest::OnCreate() {
    moveEffectSpline->SetFollowing(false);
    moveEffectSpline->OnEndReached.Add(this, &Chest::LandSpark);
}

void Chest::SetupVisualChest(const ChestInfo& visualTemplate) {
    DestroyOwner(currentChestInfo);
    currentChestInfo = Instantiate(visualTemplate, chestContainer);
    ChestEvents& events = *currentChestInfo->chestEvents;
    // These subscriptions belong to the new visual's own events, so they are made again for each
    // visual.
    events.OnOpenParticleEvent.Add(this, &Chest::PlayOpenEffect);
    events.OnMoveParticleEvent.Add(this, &Chest::LaunchSpark);
    events.OnAnimationEnd.Add(this, [this] { OnOpen.Raise(*this); });
    events.OnJumpComplete.Add(this, [this] { OnJumpComplete.Raise(); });
    StopOpenEffects();
}

void Chest::SetupSuperCreatureEndPoint(Vector3 point) {
    splineEndPoint = point;
    moveEffectSpline->SetFollowing(false);
}

void Chest::ResetChest() {
    Tweens::Kill(&jumpAnimationId);
    StopOpenEffects();
    isOpened = false;
    collider->SetEnabled(true);
    moveEffectSpline->SetFollowing(false);
    Owner().SetLocalScale(ONE);
}

void Chest::Tap() {
    if (isOpened) return;
    OnClick.Raise(*this);
}

void Chest::Open() {
    // A jump still waiting for its delay would otherwise set its trigger during the opening.
    Tweens::Kill(&jumpAnimationId);
    isOpened = true;
    collider->SetEnabled(false);
}

void Chest::OpenVisual() {
    currentChestInfo->animator->SetTrigger(ANIMATOR_OPEN_TRIGGER_NAME);
    hideAnimation->Hide();
}

void Chest::StartJumpAnimationInfo(float delay) {
    if (isOpened) return;
    Tweens::Kill(&jumpAnimationId);
    // The delay is filed under jumpAnimationId, which lets a later call, Open or ResetChest cancel
    // it.
    Tweens::After(&jumpAnimationId, delay, [this] { currentChestInfo->animator->SetTrigger(ANIMATOR_JUMP_NAME); });
}

Spline& Chest::KeyContactSpline() const {
    return *splineToKeyContactPosition;
}

Vector3 Chest::KeyContactEndPoint() const {
    return currentChestInfo->contactPoint->Position();
}

void Chest::PlayOpenEffect() const {
    const ChestInfo& visual = *currentChestInfo;
    (chestRewardInfo.isBigReward ? visual.bigPrizeOpenParticle : visual.openParticle)->PlayLoopingEffect(false);
}

void Chest::StopOpenEffects() const {
    for (EffectHandler* effect : {currentChestInfo->openParticle, currentChestInfo->bigPrizeOpenParticle}) {
        effect->StopEffect();
        effect->Clear();
    }
}

void Chest::LaunchSpark() {
    OnMoveParticleStartMoving.Raise(*this);
    Spline& path = *moveEffectSpline->GetSpline();
    // The end point is written at each launch, so the spark uses the latest one set; until one is
    // set, that is the world's origin.
    path.SetPoint(path.PointCount() - 1, splineEndPoint);
    moveEffectSpline->Restart();
    moveEffectSpline->SetFollowing(true);
    moveEffect->Owner().SetActive(true);
    moveEffect->PlayLoopingEffect(true);
}

void Chest::LandSpark() {
    moveEffect->StopEffect();
    moveEffectSpline->SetFollowing(false);
    // The burst is a fresh copy at the spot where the spark stopped, which leaves moveEffect free
    // for the next launch.
    Instantiate(*moveEndParticleEffect, moveEffect->Owner().Position(), NO_ROTATION, &Owner()).PlayEffect(true);
    OnMoveParticleRichedEnd.Raise(*this);
}

}  // namespace game
