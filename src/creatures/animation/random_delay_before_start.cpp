/*
 * Sets the animator's speed to zero on the first entry, counts game time, then restores the speed
 * and plays the state again. Later entries pass straight through.
 */
#include "creatures/animation/random_delay_before_start.h"

#include <utility>

#include "core/flow/game_manager.h"
#include "engine/animation/animator.h"

namespace game {

REGISTER(RandomDelayBeforeStart);

void RandomDelayBeforeStart::OnStateEnter(Animator& animator, const StateInfo&) {
    if (!std::exchange(isFirstEnter, false)) return;
    isCounting = true;
    timeDelay = delay.RandomValue();
    animator.SetSpeed(0.f);
}

void RandomDelayBeforeStart::OnStateUpdate(Animator& animator, const StateInfo& state) {
    if (!isCounting) return;
    time += GameManager::DeltaTime();
    if (time <= timeDelay) return;
    StopCounting(animator);
    animator.Play(state.name);
}

void RandomDelayBeforeStart::StopCounting(Animator& animator) {
    // Also reached when the state is left during the wait, so the animator does not stay frozen.
    if (std::exchange(isCounting, false)) animator.SetSpeed(normalSpeed);
}

}  // namespace game
