#pragma once

namespace game {

// The numbers are saved and come from the remote configuration.
enum class RewardType { Chest1 = 0, Chest2, Chest3, Chest4, Chest5, Chest6, Chest7, Coins = 15 };

constexpr bool IsChest(RewardType type) {
    return type >= RewardType::Chest1 && type <= RewardType::Chest7;
}

}  // namespace game
