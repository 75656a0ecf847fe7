/*
 * Works out reward thresholds from the chunk's goal and checks that a table can be used.
 */
#include "core/modes/infinite/infinite_reward_info.h"

#include "world/road/creature_food_info.h"

namespace game {

int InfiniteRewardInfo::Threshold(int index, int goal) const {
    const int listed = std::min(index, static_cast<int>(rewardInfos.size()) - 1);
    const auto base = static_cast<float>(goal);
    // With a goal of 20, a last multiplier of 1 at index 1 and an added multiplier of 0.25, index
    // 3 gives 20 + 10 = 30.
    const double threshold = std::ceil(rewardInfos[listed].eatenCreaturesMultiplier * base);
    const float added = infiniteAddedCreaturesMultiplier * base * static_cast<float>(index - listed);
    return TruncateToInt(threshold + std::trunc(added));
}

bool InfiniteRewardInfo::IsUsable(int goal) const {
    if (rewardInfos.empty() || Threshold(0, goal) > CreatureFoodInfo::HIGHEST_GOAL) return false;
    int previous = 0;
    // Going one past the table also tests the first repeated threshold.
    for (int index = 0; index <= std::ssize(rewardInfos); ++index) {
        const int threshold = Threshold(index, goal);
        if (threshold <= previous) return false;
        previous = threshold;
    }
    return true;
}

}  // namespace game
