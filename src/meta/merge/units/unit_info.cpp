/*
 * Runs a unit's life on the board: perhaps a wait in an egg, then coins at random intervals.
 * Initialize decides on the egg, and EnterEgg hides the model behind it; when the egg's countdown
 * ends, it calls OpenEgg here, which shows the model and destroys the egg. The flag isInEgg steers
 * the rest: which object Scale pulses, whether time can be skipped and whether OnUpdate pays.
 */
#include "meta/merge/units/unit_info.h"

#include "core/config/ab_test_controller.h"
#include "core/rewards/currency_convertation_service.h"
#include "engine/physics/collider.h"
#include "meta/merge/board/saved_unit_info.h"
#include "meta/merge/income/board_wallet.h"
#include "meta/merge/merge_manager.h"
#include "meta/merge/units/floating_text.h"
#include "meta/merge/units/unit_egg.h"
#include "meta/merge/units/unit_scale_settings.h"

namespace game {

REGISTER(UnitInfo);

void UnitInfo::Initialize(int stateIndex, bool shouldSpawnEgg, DateTime startTime, float completePercent) {
    evolutionState = stateIndex;
    spawnTime = Countdown::NoLaterThanNow(startTime);
    randomizedTime = idleRewardTime.RandomValue();
    EnablePicking();
    if (!unitEggTemplate || !AbTestController::AreEggsEnabled()) return;

    if (!shouldSpawnEgg) {
        // So old a start counts as over if it is ever passed in again, and then no egg appears.
        spawnTime = LongAgo();
        return;
    }
    const EggChunkInfo* egg = MergeManager::Instance().GetEggInfo(stateIndex, chunkIndex);
    if (egg && !Countdown{spawnTime, egg->eggOpenTime}.IsOver()) EnterEgg(egg->eggOpenTime, completePercent);
}

bool UnitInfo::CanOpen() const {
    return unitEgg && unitEgg->CanOpen();
}

int UnitInfo::LeftTime() const {
    return isInEgg ? unitEgg->Wait().LeftSeconds() : 0;
}

float UnitInfo::CompletePercent() const {
    return isInEgg ? unitEgg->Wait().CompletePercent() : 0.f;
}

void UnitInfo::SkipTime(int secondsToSkip) {
    if (!isInEgg) return;
    // The egg counts from its own copy of the start, so both move by the same amount. The egg's
    // turn comes last, as the skip may open and destroy it.
    spawnTime = spawnTime.AddSeconds(-static_cast<double>(secondsToSkip));
    unitEgg->SkipTime(secondsToSkip);
}

void UnitInfo::OpenEgg() {
    isInEgg = false;
    model->SetActive(true);
    PlayEffectOnce(eggOpenEffect, model->Position());
    DestroyOwner(unitEgg);
}

bool UnitInfo::CanMerge(const UnitInfo& mergeUnit, const UnitInfo* mainUnit) {
    // A new best unit has to be seen, so its parents must have hatched.
    if (isInEgg && mainUnit && Rank() == mainUnit->Rank()) {
        ShowAlert(EGG_ALERT_TEXT_KEY);
        return false;
    }
    // Two eggs of one rank may merge, but an egg and a hatched unit may not.
    return IsLike(mergeUnit);
}

void UnitInfo::Scale(const UnitScaleData& data) {
    // Ends a running pulse first, or a size caught halfway would become the base of the new one.
    // With factors 0.5 and 1, a size of 2 drops to 1 and grows back to 2.
    pulse.Complete();
    SceneObject& target = isInEgg ? unitEgg->Owner() : *model;
    const Vector3 scale = target.LocalScale();
    target.SetLocalScale(scale * data.startScale);
    pulse = Tweens::Scale(target, scale * data.endScale, data.duration).Ease(data.curve);
}

void UnitInfo::Animate() {
    Scale(UnitScaleSettings::Instance()->SpawnScaleData());
}

void UnitInfo::PlaceRankPlateInRow() const {
    if (rankPlate) rankPlateInRow.ApplyLocalLocationImmediately(*rankPlate);
}

void UnitInfo::MoveModel(Vector3 offset, float duration) {
    lift.Kill();
    // The egg hangs on the unit and not on the model, so it has to copy the model's position as
    // the tween runs.
    lift = Tweens::MoveLocal(model, startPosition + offset, duration)
               .OnUpdate([this] {
                   if (unitEgg) unitEgg->Owner().SetPosition(model->Position());
               })
               .BindTo(this);
}

void UnitInfo::Validate(Faults& faults) const {
    faults.Require(model && collider, "needs a model and a collider");
}

void UnitInfo::OnCreate() {
    startPosition = model->LocalPosition();
}

void UnitInfo::OnUpdate() {
    // Time spent in the egg does not count towards the first payment.
    if (idleReward <= 0.f || isInEgg) return;
    if (currentTime > randomizedTime) {
        PayIdleReward();
    } else {
        currentTime += Time::Delta();
    }
}

void UnitInfo::EnablePicking() const {
    collider->SetEnabled(true);
}

void UnitInfo::ShowAlert(std::string_view textKey) const {
    if (alertTextNotification) Instantiate(*alertTextNotification, notificationRoot).Initialize(textKey);
}

void UnitInfo::EnterEgg(int eggOpenTime, float completePercent) {
    isInEgg = true;
    model->SetActive(false);
    // With 600 seconds and a share of 0.25 the start moves back by 150, which leaves 450 to a unit
    // spawned just now.
    spawnTime = spawnTime.AddSeconds(-completePercent * static_cast<float>(eggOpenTime));
    // Stored before Initialize, which may find the wait over and call OpenEgg, where unitEgg is
    // destroyed.
    unitEgg = Instantiate(*unitEggTemplate, &Owner());
    unitEgg->Initialize(*this, spawnTime, spawnTime.AddSeconds(eggOpenTime));
}

void UnitInfo::PayIdleReward() {
    currentTime = 0.f;
    randomizedTime = idleRewardTime.RandomValue();
    MergeManager::Instance().CollectIncome(idleReward);
    BoardWallet::Add(idleReward);
    if (idleRewardNotification) {
        IdleRewardNotification& notification = Instantiate(*idleRewardNotification, notificationRoot);
        if (const std::optional<float> ceiling = MergeManager::Instance().NoticeCeiling()) {
            notification.KeepBelow(*ceiling);
        }
        notification.Initialize(ToCompactNumber(idleReward));
    }
    Scale(UnitScaleSettings::Instance()->IdleRewardScaleData());
}

}  // namespace game
