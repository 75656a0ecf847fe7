#pragma once

#include "core/game.h"
#include "world/controllers/farming/farming_state.h"

namespace game {

// The steps in which a field is worked. The last one pays.
class StateCycle : public Asset {
public:
    // How the lands look at first, if that is authored.
    bool HasStartingState() const { return hasStartingState; }
    const FarmingState& StartingState() const { return startingState; }
    // The first step after none, and none after the last.
    const FarmingState* GetNextState(const FarmingState* current) const;
    bool IsFinal(const FarmingState* state) const { return !states.empty() && state == &states.back(); }

    void Validate(Faults& faults) const override;

private:
    bool hasStartingState = false;
    FarmingState startingState;
    std::vector<FarmingState> states;

    AUTHORED(StateCycle, Asset, hasStartingState, startingState, states);
};

}  // namespace game
