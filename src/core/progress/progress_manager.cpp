/*
 * Reads and writes the player's lasting values through CustomPrefs and the typed stored values,
 * and passes currency and chest totals on to the value bars. Methods that skip the bars share the
 * storing step with those that update them, so both kinds leave the same data behind. The count of
 * completed levels is also held in memory, filled by the first read and refreshed by its setter.
 */
#include "core/progress/progress_manager.h"

#include "core/progress/value_bar_index.h"
#include "core/rewards/reward_values_common_data.h"
#include "interface/windows/window_manager.h"
#include "meta/merge/board/saved_unit_info.h"
#include "publisher/facade/quor_kit_controller.h"

namespace game {
namespace {

constexpr std::string_view COINS_KEY = "coins_count";
constexpr std::string_view GENERATOR_LEVEL_KEY = "last_completed_generator_level_number";
constexpr std::string_view SAVED_UNITS_KEY = "saved_units";
constexpr std::string_view CHESTS_KEY = "chests_to_spawn";
constexpr std::string_view QUIT_TIME_KEY = "application_quit_time";

void ShowOnBar(int barIndex, float count) {
    // Progress can change while no window manager exists; then only the store and the listeners
    // learn of it.
    if (WindowManager::IsInstanceExist()) WindowManager::Instance().ChangeCountForValueBar(barIndex, count);
}

}  // namespace

float ProgressManager::CoinsCount() {
    return CustomPrefs::GetFloat(COINS_KEY);
}

void ProgressManager::SetCoinsCount(float count) {
    UpdateCoinValue(count);
    // Reads the total back, so after a rejected count the bar still shows the stored coins.
    ShowOnBar(COINS_BAR_INDEX, CoinsCount());
}

void ProgressManager::UpdateCoinValue(float count) {
    // NaN or infinity stops here: the old total stays and no event is raised.
    if (!std::isfinite(count)) return;
    CustomPrefs::SetFloat(COINS_KEY, count);
    OnCoinsCountChanged.Raise(count);
}

void ProgressManager::SetDnkCount(int count) {
    DNK_COUNT.Set(count);
    // The bar and the listeners get the value read back from the store, not the argument.
    ShowOnBar(DNK_BAR_INDEX, static_cast<float>(DnkCount()));
    OnDnkCountChanged.Raise(DnkCount());
}

void ProgressManager::AddSkipTicketsCount(int value, const std::string& place, bool shouldChangeUi) {
    // The sum is made in double because two large ints could overflow. The total may go below
    // zero: 3 tickets and a value of -5 give -2.
    const int total = TruncateToInt(static_cast<double>(GetSkipTicketsCount()) + value);
    SKIP_TICKETS_COUNT.Set(total);
    if (value > 0) QuorKitController::HardInCome(value, total, place);
    // Spending is reported as a positive amount. A value of 0 reports neither income nor outcome.
    if (value < 0) QuorKitController::HardOutCome(-value, total, place);
    if (total == 0) OnSkipTicketsZero.Raise();
    OnSkipTicketsCountChanged.Raise(total);
    if (shouldChangeUi) ShowOnBar(SKIP_TICKETS_BAR_INDEX, static_cast<float>(total));
}

std::vector<RewardType> ProgressManager::CollectedChests() {
    auto chests = CustomPrefs::GetObjectValue<std::vector<RewardType>>(CHESTS_KEY);
    // Entries that are not chests are dropped from the result only; the stored list keeps them
    // until it is next written.
    std::erase_if(chests, std::not_fn(IsChest));
    return chests;
}

void ProgressManager::SetCollectedChests(const std::vector<RewardType>& chests) {
    // Goes through every chest type, not just those in the list, so a type whose last chest is
    // gone has its bar set to 0.
    for (RewardType type : RewardValuesCommonData::AllChestTypes) {
        ShowOnBar(WindowManager::GetChestValueBarIndex(type), static_cast<float>(std::ranges::count(chests, type)));
    }
    SetCollectedChestWithoutValueBarUpdates(chests);
}

void ProgressManager::SetCollectedChestWithoutValueBarUpdates(const std::vector<RewardType>& chests) {
    CustomPrefs::SetObjectValue(CHESTS_KEY, chests);
}

int ProgressManager::AddChestsWithoutValueBarUpdates(RewardType type, int count) {
    std::vector<RewardType> chests = CollectedChests();
    const auto before = static_cast<int>(std::ranges::count(chests, type));
    // A negative count adds nothing; unclamped, it would turn into a huge size. With 2 chests of
    // the type and a count of 3, 5 are stored and 2 is returned.
    chests.insert(chests.end(), std::max(count, 0), type);
    SetCollectedChestWithoutValueBarUpdates(chests);
    return before;
}

std::map<RewardType, int> ProgressManager::GetChestCounts(const std::vector<RewardType>& chests) {
    std::map<RewardType, int> counts;
    // A missing type starts at 0, so types without a chest get no entry.
    for (RewardType type : chests) ++counts[type];
    return counts;
}

int ProgressManager::SummaryLastCompletedLevel() {
    if (*summaryLasCompletedLevel == NOT_LOADED) summaryLasCompletedLevel = COMPLETED_LEVELS.Get();
    return *summaryLasCompletedLevel;
}

void ProgressManager::SetSummaryLastCompletedLevel(int count) {
    COMPLETED_LEVELS.Set(count);
    // Caches what the store returns, so later reads agree with it.
    summaryLasCompletedLevel = COMPLETED_LEVELS.Get();
}

int ProgressManager::LastCompletedGeneratorLevelNumber() {
    // The fallback is worked out on every call, so this also fills the level cache.
    return CustomPrefs::GetInt(GENERATOR_LEVEL_KEY, SummaryLastCompletedLevel());
}

void ProgressManager::SetLastCompletedGeneratorLevelNumber(int number) {
    CustomPrefs::SetInt(GENERATOR_LEVEL_KEY, number);
}

std::vector<SavedUnitInfo> ProgressManager::SavedUnitsList() {
    return CustomPrefs::GetObjectValue<std::vector<SavedUnitInfo>>(SAVED_UNITS_KEY);
}

void ProgressManager::SetSavedUnitsList(const std::vector<SavedUnitInfo>& units) {
    CustomPrefs::SetObjectValue(SAVED_UNITS_KEY, units);
}

DateTime ProgressManager::ApplicationExitTime() {
    return CustomPrefs::GetDateTime(QUIT_TIME_KEY, Clock::Now());
}

void ProgressManager::SetApplicationExitTime(DateTime time) {
    CustomPrefs::SetDateTime(QUIT_TIME_KEY, time);
}

void ProgressManager::RestartGameplay() {
    SetEvolutionStateInBranch(EvolutionState::Bacteria);
    SetChunkIndexInBranchesLogic(0);
    SetSavedUnitsList({});
    // Chests and coins use the setters that update the bars, so the display is reset along with
    // the store. The branch number, the main unit index and the completed levels are left alone.
    SetCollectedChests({});
    SetTimerUnitMergesCount(0);
    SetUnlockedStonesCount(0);
    SetCoinsCount(0.f);
    SetGameRestartCount(GameRestartCount() + 1);
}

}  // namespace game
