/*
 * Counts down an egg's wait and moves its look through stages 0 to 2. The clock decides when it
 * opens, while the stages follow currentTime, which grows by the frames and is set from the clock
 * again in Resume. Initialize and SkipTime both go through Resume; OnUpdate then carries on until
 * OpenEgg hands over to the unit.
 */
#include "meta/merge/units/unit_egg.h"

#include "engine/animation/animator.h"
#include "meta/merge/units/egg_shape_changer.h"
#include "meta/merge/units/unit_info.h"

namespace game {

REGISTER(UnitEgg);

void UnitEgg::Initialize(UnitInfo& owner, DateTime startTime, DateTime finishTime) {
    // Set before Resume, which calls the unit at once if the wait is already over.
    unitInfo = owner;
    countdown = {startTime, TruncateToInt((finishTime - startTime).TotalSeconds())};
    Resume();
    if (idleEffect) Instantiate(*idleEffect, &Owner());
}

void UnitEgg::SkipTime(int seconds) {
    countdown.Skip(seconds);
    Resume();
}

float UnitEgg::GetBlendShapeTimeDifference() const {
    if (currentStage == MAX_EGG_STAGE) return static_cast<float>(countdown.totalSeconds) - currentTime;
    return currentStage == 1 ? HalfTime() - currentTime : currentTime;
}

void UnitEgg::OnUpdate() {
    if (!shouldUpdate) return;
    countdown.startTime = Countdown::NoLaterThanNow(countdown.startTime);
    if (countdown.IsOver()) return OpenEgg();
    display.Show(countdown);
    AdvanceStage();
    currentTime += Time::Delta();
}

// Takes up the wait wherever the clock says that it is.
void UnitEgg::Resume() {
    if (countdown.IsOver()) return OpenEgg();
    canOpen = false;
    shouldUpdate = true;
    display.Show(countdown);

    const auto total = static_cast<float>(countdown.totalSeconds);
    currentTime = total - static_cast<float>(countdown.Left().TotalSeconds());
    // Of 100 seconds, 50 give 0.5 / 0.34 and so stage 1, and even 99 give no more than stage 2.
    currentStage = FloorToInt(InverseLerp(0.f, total, currentTime) / STAGE_CHANGE_PERSENT);
    ShowStageAtOnce(currentStage);

    // A shape changer is always on its way to the next stage.
    if (!eggShapeChanger) return;
    if (currentStage == 0) eggShapeChanger->ChangeShape(1, false, HalfTime() - currentTime);
    ++currentStage;
}

void UnitEgg::ShowStageAtOnce(int stage) const {
    if (animator) {
        animator->SetInteger(CURRENT_STATE, stage);
        animator->SetTrigger(INITIALIZE);
    }
    if (eggShapeChanger) eggShapeChanger->ChangeShape(stage, true, 0.f);
}

void UnitEgg::AdvanceStage() {
    if (currentStage >= MAX_EGG_STAGE) return;
    if (animator) {
        // Of 100 seconds, stage 1 begins after 34 and stage 2 after 68.
        const float changeTime = static_cast<float>(countdown.totalSeconds * (currentStage + 1)) * STAGE_CHANGE_PERSENT;
        if (currentTime <= changeTime) return;
        animator->SetInteger(CURRENT_STATE, ++currentStage);
        animator->SetTrigger(CHANGE_STATE);
    } else if (currentStage == 1 && currentTime > HalfTime()) {
        currentStage = MAX_EGG_STAGE;
    }
}

void UnitEgg::OpenEgg() {
    canOpen = true;
    shouldUpdate = false;
    display.Hide();
    // Comes last, because the unit destroys this egg's object in answer.
    unitInfo->OpenEgg();
}

}  // namespace game
