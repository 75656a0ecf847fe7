/*
 * Sets the icon for a chest type and aims flights at the place where that icon will come to rest.
 */
#include "interface/hud/bars/chest_bar.h"

#include "core/rewards/reward_values_common_data.h"
#include "engine/ui/ui.h"

namespace game {

REGISTER(ChestBar);

void ChestBar::SetChestType(RewardType rewardType) {
    // A type without a look keeps the old icon but is still stored.
    if (const auto* look = RewardValuesCommonData::GetRewardValueInfo(rewardType)) iconImage->SetSprite(look->icon);
    chestRewardType = rewardType;
}

Vector3 ChestBar::ValueViewPortPosition() const {
    return ToViewport(iconImage->Owner().Position() + RIGHT * RemainingSlide());
}

}  // namespace game
