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
    int extraCoins = 0;  // what the best prize adds
    int coinsStep = 0;
    std::vector<int> bestPrizeChances;
    std::vector<int> dnaRewardChance;
    int dnaCount = 0;

    // The prize of a visit's chest number `opened`, counting from 0, without what the best prize adds. Coins keep their
    // worth along the road: they count once for every full hundred that a unit costs, and at least once.
    ChestRewardInfo Roll(int opened, bool canBeBest, bool canBeDna, float unitPrice) const;

    RECORD(minCoins, maxCoins, extraCoins, coinsStep, bestPrizeChances, dnaRewardChance, dnaCount);
};

}  // namespace game
