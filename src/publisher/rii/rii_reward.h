#pragma once

#include "core/game.h"

namespace game {

enum class QKRiiRewardType { Soft, Hard, Skip, RemoveBanner, RemoveAd, Custom, Lootbox, Empty };

// The reward of one offer, as the native part sends it.
struct RCRiiRewardItemDTO {
    QKRiiRewardType type = QKRiiRewardType::Empty;
    int amount = 0;
    int duration = 0;  // seconds without the banner or without ads
    std::string localization_code;
    int probability = 0;

    static RCRiiRewardItemDTO Of(QKRiiRewardType rewardType) { return {.type = rewardType}; }
    QKRiiRewardType RewardType() const { return type; }

    RECORD(type, amount, duration, localization_code, probability);
};

// An earned reward, as the game hears of it.
struct QKRewardData {
    QKRiiRewardType rewardType{};
    int amount = 0;
    int duration = 0;
    std::string localizationCode;
};

}  // namespace game
