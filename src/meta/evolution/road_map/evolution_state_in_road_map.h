#pragma once

#include "core/evolution/evolution_state.h"

namespace game {

// A place on the endless road: a state in one pass through the first branch. The default stands for no place.
struct EvolutionStateInRoadMap {
    EvolutionState state = EvolutionState::None;
    int replyCount = 0;

    bool IsReplayLook() const { return replyCount % 2 != 0; }
    bool operator==(const EvolutionStateInRoadMap&) const = default;
};

}  // namespace game
