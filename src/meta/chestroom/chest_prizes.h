#pragma once

#include "core/game.h"

namespace game {

// What one chest holds.
struct ChestRewardInfo {
    int rewardCoinsCount = 0;
    int rewardDnaCount = 0;
    bool isBigReward = false;
};

// What chests may hold. Chances are percentages for the first, second... chest of a visit; the last serves the rest.
struct InputInfoAboutChestReward {
    int minCoins = 0;
    int maxCoins = 0;
    int extraCoins = 0;  // the best prize
    int coinsStep = 0;
    std::vector<int> bestPrizeChances;
    std::vector<int> dnaRewardChance;
    int dnaCount = 0;

    // The prize of a visit's chest number `opened`, counting from 0.
    ChestRewardInfo Roll(int opened, bool canBeBest, bool canBeDna) const;

    RECORD(minCoins, maxCoins, extraCoins, coinsStep, bestPrizeChances, dnaRewardChance, dnaCount);
};

}  // namespace game
