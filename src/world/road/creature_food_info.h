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

    // None for a chunk that is not listed. A listed goal is used only from 1 to the highest.
    std::optional<int> FindGoal(EvolutionState stage, int chunkIndex) const;
    static bool IsReachable(int goal) { return goal >= 1 && goal <= HIGHEST_GOAL; }

    RECORD(creatureFoodInfo);
};

}  // namespace game
