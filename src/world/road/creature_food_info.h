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
    static constexpr int HIGHEST_GOAL = 2000;  // more than anyone would eat in one sitting

    std::map<EvolutionState, LevelFoodInfo> creatureFoodInfo;

    // None for a chunk that is not listed, or whose goal is below 1 or above the highest.
    std::optional<int> FindGoal(EvolutionState stage, int chunkIndex) const;

    RECORD(creatureFoodInfo);
};

}  // namespace game
