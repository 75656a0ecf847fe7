#pragma once

#include "core/game.h"

namespace game {

// The remote table of how much each restart of the meta-game adds to rewards. Its decimals stay doubles: as floats,
// seven restarts of 20 coins at 1.5, 1.4 and 1.3 would pay 67.99999 rather than 68.
struct RewardCoefficients {
    std::vector<double> rewardCoefficients;

    RECORD(rewardCoefficients);
};

// Short texts for large amounts, and the factor by which restarts raise rewards.
class CurrencyConvertationService {
public:
    static constexpr float THOUSAND_COUNT = 1000.f;

    // 12.2 is "13", 1000 is "1000", 1,999,999 is "1.9M".
    static std::string Convert(float count);
    // Cuts the count to one decimal and appends the letter.
    static std::string Format(float count, std::string_view letter);

    // Empty until a readable table has arrived, which is then kept for the run.
    static const std::vector<double>& RestartRewardCoefficients();
    // 1, plus what each restart so far adds. The table's last entry serves for all later restarts.
    static float GerRewardCoefficient() { return static_cast<float>(RewardFactor()); }
    // Rounded to a float once, so that a whole reward raised by a factor such as 3.4 stays whole.
    static float GetIncreasedReward(float reward) { return static_cast<float>(reward * RewardFactor()); }

private:
    static double RewardFactor();

    static inline Global<std::optional<RewardCoefficients>> rewardCoefficients;
};

inline std::string ToCompactNumber(float value) {
    return CurrencyConvertationService::Convert(value);
}

}  // namespace game
