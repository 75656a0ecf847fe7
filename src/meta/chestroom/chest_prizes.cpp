/*
 * Rolls a chest's prize: the best prize is tried first, then DNA, and coins are what remains.
 */
#include "meta/chestroom/chest_prizes.h"

namespace game {

namespace {

constexpr float BASE_UNIT_PRICE = 100.f;
constexpr float MOST_COINS = 1e9f;

bool IsLucky(const std::vector<int>& chances, int opened) {
    // Chances of 10 and 30 give the first chest 10 in 100 and all later ones 30; an empty list
    // never wins.
    return !chances.empty() && Random::Range(0, 100) < chances[std::min<size_t>(opened, chances.size() - 1)];
}

}  // namespace

ChestRewardInfo InputInfoAboutChestReward::Roll(int opened, bool canBeBest, bool canBeDna, float unitPrice) const {
    const bool isBest = canBeBest && IsLucky(bestPrizeChances, opened);
    if (!isBest && canBeDna && dnaCount > 0 && IsLucky(dnaRewardChance, opened)) return {.rewardDnaCount = dnaCount};

    const int least = std::max(minCoins, 1);
    const int step = std::max(coinsStep, 1);
    const int mostSteps = (std::max(maxCoins, least) - least) / step;
    // From 50 to 100 in steps of 20 there are 2 steps, so 50, 70 or 90 comes out.
    const auto coins = static_cast<float>(least + step * Random::Range(0, mostSteps + 1));
    const float times = std::max(std::floor(unitPrice / BASE_UNIT_PRICE), 1.f);
    return {.rewardCoinsCount = RoundToInt(std::min(coins * times, MOST_COINS)), .isBigReward = isBest};
}

}  // namespace game
