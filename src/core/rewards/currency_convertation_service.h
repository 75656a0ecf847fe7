#pragma once

#include "core/game.h"

namespace game {

// The remote table of how much each restart of the meta-game adds to rewards.
struct RewardCoefficients {
    std::vector<float> rewardCoefficients;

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
    static const std::vector<float>& RestartRewardCoefficients();
    // 1, plus what each restart so far adds. The table's last entry serves for all later restarts.
    static float GerRewardCoefficient();
    static float GetIncreasedReward(float reward) { return reward * GerRewardCoefficient(); }

private:
    static inline Global<std::optional<RewardCoefficients>> rewardCoefficients;
};

inline std::string ToCompactNumber(float value) {
    return CurrencyConvertationService::Convert(value);
}

}  // namespace game
