/*
 * Works out how much of an absence is paid for, and sums up income between analytics reports.
 * Collected amounts build up until Update finds the interval over and calls Track, which reports
 * and clears them. No coins are added here.
 */
#include "meta/merge/income/board_income.h"

#include "core/config/ab_test_controller.h"
#include "core/config/json_helper.h"
#include "core/progress/progress_manager.h"
#include "meta/merge/income/board_wallet.h"

namespace game {

float BoardIncome::TakeOfflineSeconds() {
    if (ProgressManager::WasOfflinePicked()) return 0.f;
    ProgressManager::SetWasOfflinePicked(true);

    const MinMaxFloat limits = JsonHelper::GetFromJson(AbTestController::OfflineSeconds(), MinMaxFloat());
    const auto seconds = static_cast<float>((Clock::Now() - ProgressManager::ApplicationExitTime()).TotalSeconds());
    // With limits of 60 and 3600, an absence of 60 seconds pays nothing, 61 pays for 61 and 5000
    // pays for 3600.
    return seconds > limits.minValue ? Clamp(seconds, 0.f, limits.maxValue) : 0.f;
}

void BoardIncome::Track() {
    const float amount = std::exchange(incomeAmount, 0.f);
    // The coins are taken to include the amount already, so the difference is the balance before
    // it.
    if (amount > 0.f) BoardWallet::ReportIncome(amount, ProgressManager::CoinsCount() - amount, IDLE_UNIT_INCOME);
}

void BoardIncome::Update(float deltaTime) {
    if (currentIncomeTime < incomeTrackTime) {
        currentIncomeTime += deltaTime;
        return;
    }
    currentIncomeTime = 0.f;
    Track();
}

}  // namespace game
