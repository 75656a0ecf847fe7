#pragma once

#include "core/evolution/evolution_state.h"
#include "core/game.h"
#include "core/progress/stored_values.h"
#include "core/rewards/reward_type.h"

namespace game {

struct SavedUnitInfo;

// All that lasts from one run to the next: currencies, the position in the evolution, the merge board and one-time
// flags. Changing a currency stores it first, then tells the listeners and the value bars.
class ProgressManager {
public:
    // Each carries the new total.
    static inline Event<float> OnCoinsCountChanged;
    static inline Event<int> OnDnkCountChanged;
    static inline Event<int> OnSkipTicketsCountChanged;
    static inline Event<> OnSkipTicketsZero;  // the last ticket is gone, before the count's own event

    static float CoinsCount();
    static void SetCoinsCount(float count);
    // These two leave the bar alone, for coins that are still flying towards it.
    static void UpdateCoinValue(float count);
    static void AddCoinsWithoutValueBarUpdates(float count) { UpdateCoinValue(CoinsCount() + count); }

    static int DnkCount() { return DNK_COUNT.Get(); }
    static void SetDnkCount(int count);
    // Never takes any away, and cannot overflow.
    static void AddDnk(int count) { SetDnkCount(DnkCount() + Clamp(count, 0, StoredCount::HIGHEST)); }

    static int GetSkipTicketsCount() { return SKIP_TICKETS_COUNT.Get(); }
    // A negative value spends. `place` tells the analytics where.
    static void AddSkipTicketsCount(int value, const std::string& place, bool shouldChangeUi);

    // The chests that wait for a slot on the board.
    static std::vector<RewardType> CollectedChests();
    static void SetCollectedChests(const std::vector<RewardType>& chests);
    static void SetCollectedChestWithoutValueBarUpdates(const std::vector<RewardType>& chests);
    // Adds chests that are still flying towards their bar, and returns how many of the kind there were before.
    static int AddChestsWithoutValueBarUpdates(RewardType type, int count);
    static std::map<RewardType, int> GetChestCounts(const std::vector<RewardType>& chests);

    // How many levels were won. It is cached: call Reset() after changing the store behind this class's back.
    static int SummaryLastCompletedLevel();
    static void SetSummaryLastCompletedLevel(int count);
    static void Reset() { summaryLasCompletedLevel = NOT_LOADED; }
    // The level number of saves from before the branches.
    static int LastCompletedGeneratorLevelNumber();
    static void SetLastCompletedGeneratorLevelNumber(int number);

    // The position in the evolution. Branches count from 1.
    static int EvolutionBranchNumber() { return BRANCH_NUMBER.Get(); }
    static void SetEvolutionBranchNumber(int number) { BRANCH_NUMBER.Set(number); }
    static EvolutionState EvolutionStateInBranch() { return STATE_IN_BRANCH.Get(); }
    static void SetEvolutionStateInBranch(EvolutionState state) { STATE_IN_BRANCH.Set(state); }
    static int ChunkIndexInBranchesLogic() { return CHUNK_INDEX.Get(); }
    static void SetChunkIndexInBranchesLogic(int index) { CHUNK_INDEX.Set(index); }

    // The merge board.
    static std::vector<SavedUnitInfo> SavedUnitsList();
    static void SetSavedUnitsList(const std::vector<SavedUnitInfo>& units);
    static int MainUnitIndex() { return MAIN_UNIT_INDEX.Get(); }
    static void SetMainUnitIndex(int index) { MAIN_UNIT_INDEX.Set(index); }
    static int TimerUnitMergesCount() { return TIMER_UNIT_MERGES.Get(); }
    static void SetTimerUnitMergesCount(int count) { TIMER_UNIT_MERGES.Set(count); }
    static int UnlockedStonesCount() { return UNLOCKED_STONES.Get(); }
    static void SetUnlockedStonesCount(int count) { UNLOCKED_STONES.Set(count); }
    static int MuseumUnitsCount() { return MUSEUM_UNITS.Get(); }
    static void SetMuseumUnitsCount(int count) { MUSEUM_UNITS.Set(count); }

    // Offline income. Without a stored time the player left just now.
    static DateTime ApplicationExitTime();
    static void SetApplicationExitTime(DateTime time);
    static bool WasOfflinePicked() { return OFFLINE_PICKED.Get(); }
    static void SetWasOfflinePicked(bool wasPicked) { OFFLINE_PICKED.Set(wasPicked); }

    // What the player has been shown, or may be.
    static int TutorialSteps() { return TUTORIAL_STEPS.Get(); }
    static void SetTutorialSteps(int steps) { TUTORIAL_STEPS.Set(steps); }
    static bool IsFinishButtonTutorialShown() { return FINISH_TUTORIAL_SHOWN.Get(); }
    static void SetIsFinishButtonTutorialShown(bool isShown) { FINISH_TUTORIAL_SHOWN.Set(isShown); }
    static bool CanShowMergeScreen() { return CAN_SHOW_MERGE.Get(); }
    static void SetCanShowMergeScreen(bool canShow) { CAN_SHOW_MERGE.Set(canShow); }
    static bool CanShowIntroScreen() { return CAN_SHOW_INTRO.Get(); }
    static void SetCanShowIntroScreen(bool canShow) { CAN_SHOW_INTRO.Set(canShow); }
    static bool CanShowDnaScene() { return CAN_SHOW_DNA.Get(); }
    static void SetCanShowDnaScene(bool canShow) { CAN_SHOW_DNA.Set(canShow); }
    static bool CanShowMuseum() { return CAN_SHOW_MUSEUM.Get(); }
    static void SetCanShowMuseum(bool canShow) { CAN_SHOW_MUSEUM.Set(canShow); }
    static bool CanShowRestart() { return CAN_SHOW_RESTART.Get(); }
    static void SetCanShowRestart(bool canShow) { CAN_SHOW_RESTART.Set(canShow); }
    static bool ShouldShowRestart() { return SHOULD_SHOW_RESTART.Get(); }
    static void SetShouldShowRestart(bool shouldShow) { SHOULD_SHOW_RESTART.Set(shouldShow); }

    // Starts the evolution, the board and the coins over. DNA, tickets, the museum and the flags stay.
    static void RestartGameplay();
    static int GameRestartCount() { return RESTART_COUNT.Get(); }
    static void SetGameRestartCount(int count) { RESTART_COUNT.Set(count); }

private:
    static constexpr int NOT_LOADED = -1;

    static constexpr StoredCount COMPLETED_LEVELS{"last_completed_level"};
    static constexpr StoredCount DNK_COUNT{"dnk_count"};
    static constexpr StoredCount SKIP_TICKETS_COUNT{.key = "skip_tickets_count", .lowest = -StoredCount::HIGHEST};
    static constexpr StoredCount BRANCH_NUMBER{.key = "evolution_branch_number", .defaultValue = 1, .lowest = 1};
    static constexpr StoredEnum<EvolutionState> STATE_IN_BRANCH{"evolution_state_in_branch_index",
                                                                EvolutionState::Bacteria};
    static constexpr StoredCount CHUNK_INDEX{"chunk_index_in_branches_logic"};
    static constexpr StoredCount MAIN_UNIT_INDEX{"main_unit_index", 1};
    static constexpr StoredCount TIMER_UNIT_MERGES{"timer_unit_merge"};
    static constexpr StoredCount UNLOCKED_STONES{"unlocked_stones_count"};
    static constexpr StoredCount MUSEUM_UNITS{.key = "museum_units_count", .defaultValue = -1, .lowest = -1};
    static constexpr StoredCount TUTORIAL_STEPS{"tutorial_steps"};
    static constexpr StoredCount RESTART_COUNT{"game_restart_count"};
    static constexpr StoredFlag OFFLINE_PICKED{"offline_earned", true};
    static constexpr StoredFlag FINISH_TUTORIAL_SHOWN{"is_finish_button_tutorial_shown"};
    static constexpr StoredFlag CAN_SHOW_MERGE{"merge_screen_show"};
    static constexpr StoredFlag CAN_SHOW_INTRO{"intro_screen_show", true};
    static constexpr StoredFlag CAN_SHOW_DNA{"dna_scene_show", true};
    static constexpr StoredFlag CAN_SHOW_MUSEUM{"can_show_museum"};
    static constexpr StoredFlag CAN_SHOW_RESTART{"can_show_restart"};
    static constexpr StoredFlag SHOULD_SHOW_RESTART{"should_show_restart"};

    static inline Global<int> summaryLasCompletedLevel{NOT_LOADED};
};

}  // namespace game
