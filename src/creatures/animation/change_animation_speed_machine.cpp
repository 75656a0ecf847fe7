/*
 * At each update of the state, writes the curve's value at the normalised time to the named float
 * parameter.
 */
#include "creatures/animation/change_animation_speed_machine.h"

#include "engine/animation/animator.h"

namespace game {

REGISTER(ChangeAnimationSpeedMachine);

void ChangeAnimationSpeedMachine::OnStateUpdate(Animator& animator, const StateInfo& state) {
    animator.SetFloat(animationSpeedValueName, animationSpeedOverTime.Evaluate(state.normalizedTime));
}

}  // namespace game
