/*
 * Registers four behaviours of animator states and defines those enter and exit callbacks that the
 * headers do not hold inline.
 */
#include "creatures/animation/attack_animation_state.h"
#include "creatures/animation/enter_exit_behaviour.h"
#include "creatures/animation/movement_animation_state.h"
#include "creatures/animation/take_damage_animation_state.h"
#include "engine/animation/animator.h"
#include "engine/animation/state_behaviour.h"

namespace game {

REGISTER(AttackAnimationState);
REGISTER(EnterExitBehaviour);
REGISTER(MovementAnimationState);
REGISTER(TakeDamageAnimationState);

void EnterExitBehaviour::OnStateEnter(Animator&, const StateInfo&) {
    isInState = true;
    OnEnter.Raise();
}

void EnterExitBehaviour::OnStateExit(Animator&, const StateInfo&) {
    isInState = false;
    OnExit.Raise();
}

void AttackAnimationState::OnStateExit(Animator&, const StateInfo&) {
    // Cleared before the event, so a listener that asks IsInState learns that the attack is over.
    isInState = false;
    OnExit.Raise();
}

}  // namespace game
