/*
 * Walks an ordered list of farming steps by pointer and checks that each can be used.
 */
#include "world/controllers/farming/state_cycle.h"

namespace game {

REGISTER(StateCycle);

const FarmingState* StateCycle::GetNextState(const FarmingState* current) const {
    if (states.empty() || IsFinal(current)) return nullptr;
    // Moves on by address, so current must point into states. Three steps give first, second,
    // third, then null.
    return current ? current + 1 : states.data();
}

void StateCycle::Validate(Faults& faults) const {
    faults.Require(!states.empty(), "a cycle needs a step");
    for (const FarmingState& step : states) {
        faults.Require(static_cast<bool>(step.colliderTemplate), "a step needs a colliderTemplate");
        faults.Require(!step.landAnimationInfo.hasEffect || step.landAnimationInfo.effect, "hasEffect needs an effect");
    }
}

}  // namespace game
