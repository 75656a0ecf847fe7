#pragma once

#include "core/game.h"
#include "core/rewards/reward_type.h"
#include "interface/hud/bars/coin_bar_with_event.h"

namespace engine {
class UiImage;
}  // namespace engine

namespace game {

// Counts the waiting chests of one type.
class ChestBar : public CoinBarWithEvent {
public:
    void SetChestType(RewardType rewardType);
    RewardType ChestRewardType() const { return chestRewardType; }
    // Where the icon is once the bar has slid in.
    Vector3 ValueViewPortPosition() const override;

private:
    Handle<UiImage> iconImage;

    RewardType chestRewardType = RewardType::Chest1;

    AUTHORED(ChestBar, CoinBarWithEvent, iconImage);
};

}  // namespace game
