#include "meta/chestroom/chest_prizes.h"

namespace game {

namespace {

bool IsLucky(const std::vector<int>& chances, int opened) {
    return !chances.empty() && Random::Range(0, 100) < chances[std::min<size_t>(opened, chances.size() - 1)];
}

}  // namespace

ChestRewardInfo InputInfoAboutChestReward::Roll(int opened, bool canBeBest, bool canBeDna) const {
    if (canBeBest && IsLucky(bestPrizeChances, opened))
        return {.rewardCoinsCount = std::max(extraCoins, 0), .isBigReward = true};
    if (canBeDna && dnaCount > 0 && IsLucky(dnaRewardChance, opened)) return {.rewardDnaCount = dnaCount};

    const int least = std::max(minCoins, 1);
    const int step = std::max(coinsStep, 1);
    const int mostSteps = (std::max(maxCoins, least) - least) / step;
    return {.rewardCoinsCount = least + step * Random::Range(0, mostSteps + 1)};
}

}  // namespace game
