#include "core/rewards/reward_values_common_data.h"

#include "core/extensions/lists.h"

namespace game {

REGISTER(RewardValuesCommonData);

const RewardValueInfo* RewardValuesCommonData::GetRewardValueInfo(RewardType type) {
    const RewardValuesCommonData* data = Instance();
    const RewardValueInfo* info = data ? Extensions::ValueOrNone(data->rewardValueInfoByType, type) : nullptr;
    if (!info) Log::Error("Trying to get {0} type info", EnumName(type));
    return info;
}

}  // namespace game
