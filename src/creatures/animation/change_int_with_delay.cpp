/*
 * Builds one endless sequence that waits, sets a random integer, waits again and sets the disable
 * value.
 */
#include "creatures/animation/change_int_with_delay.h"

#include "engine/animation/animator.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"

namespace game {

REGISTER(ChangeIntWithDelay);

void ChangeIntWithDelay::OnStart() {
    const ChangeIntWithDelayInfo& info = changeIntWithDelayInfo;
    // The value is drawn anew in each loop; the + 1 makes the maximum reachable, so limits 1 and 3
    // give 1, 2 or 3.
    Tweens::Sequence(this)
        .Interval(info.delayToEnable.RandomValue())
        .Call([this, &info] { SetValue(Random::Range(info.minEnableValue, info.maxEnableValue + 1)); })
        .Interval(info.delayToDisable.RandomValue())
        .Call([this, &info] { SetValue(info.disableValue); })
        .Loops(Tween::ENDLESS);
}

void ChangeIntWithDelay::SetValue(int value) {
    animator->SetInteger(changeIntWithDelayInfo.intName, value);
}

}  // namespace game
