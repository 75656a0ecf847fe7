/*
 * Keeps the cycle of pause, trigger, dash and end for creatures that dash; derived classes supply
 * StartDash and EndDash, and must call CountPause for the pause to run out. Clip events from the
 * container and the exit of the dash state both lead to FinishDash.
 */
#include "creatures/dashing/dashing_creature.h"

#include "core/flow/game_manager.h"
#include "creatures/animation/enter_exit_behaviour.h"
#include "creatures/dashing/impulse_container.h"
#include "engine/animation/animator.h"

namespace game {

void DashingCreature::OnCreate() {
    Creature::OnCreate();
    if (!container) return;
    container->OnDash.Add(this, &DashingCreature::Container_OnDash);
    container->OnDashEnd.Add(this, &DashingCreature::FinishDash);
}

EnterExitBehaviour* DashingCreature::DashState() const {
    return GetAnimator() ? GetAnimator()->GetBehaviour<EnterExitBehaviour>() : nullptr;
}

bool DashingCreature::IsReadyToDash() const {
    if (!canDash) return false;
    const EnterExitBehaviour* state = DashState();
    return !state || !state->IsInState();
}

void DashingCreature::TriggerDash() {
    SetAnimationTrigger(DASH_ANIMATOR_KEY);
    // Drawn now but counted from the end of the dash, because FinishDash sets the clock back to
    // zero.
    delayBetweenJumps = randomDelayBetweenJumps.RandomValue();
    // Also with a container: a clip that is interrupted never sends its last event.
    if (EnterExitBehaviour* state = DashState()) state->OnExit.Add(this, &DashingCreature::FinishDash);
    if (!container) StartDash();
}

void DashingCreature::Container_OnDash() {
    RestartPause();
    StartDash();
}

void DashingCreature::FinishDash() {
    // After a DashEnd event the state still exits later; without the removal that exit would
    // finish the dash twice and restart the pause.
    if (EnterExitBehaviour* state = DashState()) state->OnExit.Remove(this);
    RestartPause();
    EndDash();
}

void DashingCreature::RestartPause() {
    canDash = false;
    currentTime = 0.f;
}

void DashingCreature::CountPause() {
    if (canDash) return;
    currentTime += GameManager::DeltaTime();
    canDash = currentTime > delayBetweenJumps;
}

}  // namespace game
