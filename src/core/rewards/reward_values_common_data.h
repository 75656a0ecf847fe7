#pragma once

#include <array>

#include "core/game.h"
#include "core/rewards/reward_type.h"
#include "core/singletons/data_asset_singleton.h"

namespace engine {
class Sprite;
}

namespace game {

struct RewardValueInfo {
    Handle<Sprite> icon;

    RECORD(icon);
};

// How each kind of reward looks.
class RewardValuesCommonData : public DataAssetSingleton<RewardValuesCommonData> {
public:
    // The chests that have a value bar.
    static constexpr std::array AllChestTypes{RewardType::Chest1, RewardType::Chest2, RewardType::Chest3,
                                              RewardType::Chest4, RewardType::Chest5, RewardType::Chest6};

    // None, and an error, for a type without an entry.
    static const RewardValueInfo* GetRewardValueInfo(RewardType type);

    void Validate(Faults& faults) const override;

private:
    std::map<RewardType, RewardValueInfo> rewardValueInfoByType;

    AUTHORED(RewardValuesCommonData, Asset, rewardValueInfoByType);
};

}  // namespace game
