#pragma once

#include "core/game.h"
#include "core/rewards/reward_type.h"

namespace game {

struct RewardInfo {
    float eatenCreaturesMultiplier = 0.f;  // the threshold, as a multiple of the chunk's goal
    RewardType rewardType = RewardType::Chest1;
    float rewardValue = 0.f;  // chests, or a multiple of the level's reward in coins

    RECORD(eatenCreaturesMultiplier, rewardType, rewardValue);
};

// The remote table "infinite_reward_info". Past its end the last reward repeats at even distances.
struct InfiniteRewardInfo {
    std::vector<RewardInfo> rewardInfos;
    float infiniteAddedCreaturesMultiplier = 0.3f;

    // The eaten count at which a reward is paid, in a level with that goal. The table must have an entry.
    int Threshold(int index, int goal) const;
    // False without entries; when the first reward, which opens the way out, is out of reach; and when the thresholds
    // stop growing, which would pay for ever.
    bool IsUsable(int goal) const;

    RECORD(rewardInfos, infiniteAddedCreaturesMultiplier);
};

}  // namespace game
