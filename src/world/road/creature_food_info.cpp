/*
 * Looks a goal up by stage, then by chunk index, and returns it as listed, without testing it with
 * IsReachable.
 */
#include "world/road/creature_food_info.h"

#include "core/extensions/extensions.h"

namespace game {

std::optional<int> CreatureFoodInfo::FindGoal(EvolutionState stage, int chunkIndex) const {
    const LevelFoodInfo* goals = Extensions::ValueOrNone(creatureFoodInfo, stage);
    const int* goal = goals ? Extensions::ValueOrNone(goals->levelFoodInfo, chunkIndex) : nullptr;
    return goal ? std::optional(*goal) : std::nullopt;
}

}  // namespace game
