/*
 * Keeps a mission's used and completed flags in the saved preferences, under keys built from
 * descriptionKey, and works out its view and reward. The setters are const because the struct
 * itself does not change.
 */
#include "core/modes/missions/mission.h"

#include "core/config/ab_test_controller.h"
#include "core/progress/custom_prefs.h"

namespace game {

bool Mission::IsUsed() const {
    return CustomPrefs::GetBool(Format(IS_USED_FORMAT_KEY, descriptionKey));
}

void Mission::SetIsUsed(bool isUsed) const {
    CustomPrefs::SetBool(Format(IS_USED_FORMAT_KEY, descriptionKey), isUsed);
}

bool Mission::IsCompleted() const {
    return CustomPrefs::GetBool(Format(IS_COMPLETED_FORMAT_KEY, descriptionKey));
}

void Mission::SetIsCompleted(bool isCompleted) const {
    CustomPrefs::SetBool(Format(IS_COMPLETED_FORMAT_KEY, descriptionKey), isCompleted);
}

Mission::ViewModel Mission::GetView(std::optional<ViewModel::State> forcedState) const {
    const ViewModel::State saved = IsCompleted() ? ViewModel::State::Complete : ViewModel::State::Incomplete;
    // A forced state changes just what is shown, not what is saved.
    return {forcedState.value_or(saved), sprite, descriptionKey};
}

bool Mission::PaysCoins() {
    return AbTestController::IsCoinsForMissions() || !AbTestController::IsDnkLogicActive();
}

int Mission::Reward() const {
    // The mission's own amount is used as it is, while the configured one is raised to at least 0.
    if (isOverridingReward) return PaysCoins() ? coinsReward : dnkReward;
    return std::max(0, PaysCoins() ? AbTestController::MissionCoinsReward() : AbTestController::MissionDnaReward());
}

}  // namespace game
