#pragma once

#include "core/evolution/evolution_state.h"
#include "core/game.h"

namespace game {

struct LevelFoodInfo {
    std::map<int, int> levelFoodInfo;  // chunk index -> creatures to eat

    RECORD(levelFoodInfo);
};

// The remote override of the levels' goals.
struct CreatureFoodInfo {
    std::map<EvolutionState, LevelFoodInfo> creatureFoodInfo;

    // None for a chunk that is not listed, or whose goal is below 1.
    std::optional<int> FindGoal(EvolutionState stage, int chunkIndex) const;

    RECORD(creatureFoodInfo);
};

}  // namespace game
