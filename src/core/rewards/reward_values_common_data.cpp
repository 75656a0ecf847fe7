/*
 * Finds the display data of a reward type in the map of the one loaded asset, and checks at
 * validation that the types on show have icons.
 */
#include "core/rewards/reward_values_common_data.h"

#include "core/extensions/lists.h"

namespace game {

REGISTER(RewardValuesCommonData);

const RewardValueInfo* RewardValuesCommonData::GetRewardValueInfo(RewardType type) {
    const RewardValuesCommonData* data = Instance();
    // A missing asset and a missing entry both end as null and share the error below.
    const RewardValueInfo* info = data ? Extensions::ValueOrNone(data->rewardValueInfoByType, type) : nullptr;
    if (!info) Log::Error("Trying to get {0} type info", EnumName(type));
    return info;
}

// Chests and coins are shown on bars, in flights and on the infinite mode's rewards.
void RewardValuesCommonData::Validate(Faults& faults) const {
    // Chest7 is absent from AllChestTypes, so no entry is demanded for it.
    std::vector<RewardType> shown(AllChestTypes.begin(), AllChestTypes.end());
    shown.push_back(RewardType::Coins);
    for (RewardType type : shown) {
        const RewardValueInfo* info = Extensions::ValueOrNone(rewardValueInfoByType, type);
        faults.Require(info && info->icon, Format("{0} needs an icon", EnumName(type)));
    }
}

}  // namespace game
