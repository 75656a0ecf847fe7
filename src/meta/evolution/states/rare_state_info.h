#pragma once

#include "core/evolution/evolution_state.h"
#include "core/game.h"

namespace game {

// A state that is bought with DNA.
struct RareStateInfo {
    EvolutionState state = EvolutionState::None;
    int dnkCountForOpen = 0;
    int dnkCountForCompleteState = 0;

    RECORD(state, dnkCountForOpen, dnkCountForCompleteState);
};

struct RareStates {
    std::vector<RareStateInfo> rareStateInfos;  // in the order in which they are offered

    RECORD(rareStateInfos);
};

}  // namespace game
