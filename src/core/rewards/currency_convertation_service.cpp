/*
 * Shortens large numbers for display and works out how much restarts raise rewards. The reward
 * factor sums increments from a remotely configured table, which is parsed on demand and then
 * shared by later calls.
 */
#include "core/rewards/currency_convertation_service.h"

#include "core/config/ab_test_controller.h"
#include "core/config/json_helper.h"
#include "core/progress/progress_manager.h"

namespace game {
namespace {

struct Magnitude {
    float threshold;
    std::string_view suffix;
};

// Ordered from largest to smallest, because Convert takes the first threshold that the count
// exceeds.
constexpr Magnitude MAGNITUDES[] = {
    {1e30f, "af"}, {1e27f, "ae"}, {1e24f, "ad"}, {1e21f, "ac"}, {1e18f, "ab"},
    {1e15f, "aa"}, {1e12f, "T"},  {1e9f, "B"},   {1e6f, "M"},   {CurrencyConvertationService::THOUSAND_COUNT, "K"},
};

}  // namespace

std::string CurrencyConvertationService::Convert(float count) {
    for (const auto& [threshold, suffix] : MAGNITUDES) {
        // The comparison is strict, so exactly 1,000,000 falls through to the next row and reads
        // "1000K".
        if (count > threshold) return Format(count / threshold, suffix);
    }
    return std::to_string(CeilToInt(count));
}

std::string CurrencyConvertationService::Format(float count, std::string_view letter) {
    return FormatNumber(std::floor(count * 10.f) / 10.f, "#.#").append(letter);
}

const std::vector<double>& CurrencyConvertationService::RestartRewardCoefficients() {
    static const std::vector<double> NO_TABLE;
    std::optional<RewardCoefficients>& table = *rewardCoefficients;
    if (!table)
        table = JsonHelper::GetFromJson<RewardCoefficients>(AbTestController::RestartRestartRewardCoefficients());
    return table ? table->rewardCoefficients : NO_TABLE;
}

double CurrencyConvertationService::RewardFactor() {
    const int restarts = ProgressManager::GameRestartCount();
    if (restarts == 0) return 1.0;
    const std::vector<double>& table = RestartRewardCoefficients();
    if (table.empty()) return 1.0;

    const int listed = std::min(restarts, static_cast<int>(table.size()));
    double factor = 1.0;
    // With 1.5, 1.4, 1.3 and seven restarts, the loop reaches 2.2, and the four restarts past the
    // table add 0.3 each, giving 3.4.
    for (int i = 0; i < listed; ++i) factor += table[i] - 1.0;
    return factor + (restarts - listed) * (table.back() - 1.0);
}

}  // namespace game
