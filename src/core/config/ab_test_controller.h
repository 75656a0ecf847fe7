/*
 * Turns the fields of the shared configuration into static getters that keep no state of their
 * own. Each getter asks Config again, so a value can differ from an earlier read; where values
 * must agree, read them together and keep the results. Flags pass through IsOn, numbers go out as
 * they came, and tables go out as unparsed text, except for the infinite reward, which is parsed
 * into a record.
 */
#pragma once

#include "core/game.h"
#include "publisher/config/quor_kit_game_config.h"

namespace game {

// This declaration is enough for a return type, but callers of InfiniteRewardInfo need the full
// definition.
struct InfiniteRewardInfo;

// The game's view of the remote configuration. Every read is live: until the configuration has arrived every flag is
// off, every number 0 and every table empty.
class AbTestController {
public:
    // A raw table, as a rule JSON. It holds until the next configuration arrives: parse it, or copy it.
    using Text = const std::string&;

    // The evolution and its levels.
    static Text EvolutionStateInfoJson() { return Config().evolution_state_info_json; }
    static bool IsSuperCreatureAvailable() { return IsOn(Config().is_super_creatures_available); }
    static bool IsBranchesAvailable() { return IsOn(Config().is_branches_logic_active); }
    // The reference points into the configuration: auto makes a copy of the text, const auto&
    // stays tied to it.
    static Text ChunksWithKey() { return Config().chunks_with_key; }
    static Text EvolutionBranchesJson() { return Config().evolution_branches_sequence; }
    static Text EvolutionChunksByState() { return Config().evolution_chunks_by_state; }
    static Text NewLevelsAbTests() { return Config().new_levels_ab_tests; }
    static bool IsNewDynamicOnNewLevelsAvailable() { return IsOn(Config().is_new_dynamic_on_new_levels_available); }
    // Separate from the RareStates table, so the flag can be on while the text is empty.
    static bool IsRareStatesAvailable() { return IsOn(Config().is_rare_states_available); }
    static int AdsDnkCountOnRoadMapWindow() { return Config().ads_dnk_count_on_road_map_window; }
    static Text RareStates() { return Config().rare_states; }
    static Text RoadMapRemoteInfo() { return Config().road_map_remote_info; }
    static Text CreatureFoodInfo() { return Config().creature_food_info; }

    // Cutscenes.
    static bool IsNeedShowCutscenesBetweenCompletedStates() {
        return IsOn(Config().is_need_show_cutscene_between_completed_states);
    }
    static bool IsNeedShowPreviewOnStagesWithoutCutscene() {
        return IsOn(Config().is_need_show_evole_preview_on_stages_without_cutscene);
    }
    static bool IsEvolutionForAd() { return IsOn(Config().is_evolution_for_ad); }
    static bool IsNeedShowCutsceneIfCloseTooEarly() { return IsOn(Config().is_need_show_cutscene_if_close_too_early); }

    // Missions.
    static bool IsMissionsLogicActive() { return IsOn(Config().is_missions_logic_active); }
    static int MissionDnaReward() { return Config().mission_dna_reward; }
    static int MissionCoinsReward() { return Config().mission_coins_reward; }
    // This is 0 before the configuration arrives, and every level number from 0 up passes a
    // minimum of 0, so ask IsMissionsLogicActive as well.
    static int LevelNumberForMissions() { return Config().level_number_for_missions; }
    static bool IsCoinsForMissions() { return IsOn(Config().is_coins_for_missions); }

    // Bonus levels and the infinite mode.
    static bool IsBonusLevelAvailable() { return IsOn(Config().is_bonus_level_available); }
    static bool IsNewBonusLevelAvailable() { return IsOn(Config().is_new_bonus_levels); }
    static bool IsInfiniteGame() { return IsOn(Config().is_infinite_game); }
    static game::InfiniteRewardInfo InfiniteRewardInfo();  // parsed anew on every call

    // The win window.
    static bool IsDnkLogicActive() { return IsOn(Config().is_dnk_logic_active); }
    // Check for 0 before multiplying, or the reward is wiped out.
    static int DnkMultiplierByAdsInWinWindow() { return Config().dnk_multiplier_by_ads_win_window; }
    static bool IsX3DnkInWinWindowAvailable() { return IsOn(Config().is_x3_dnk_in_win_window_available); }
    // Before the configuration arrives this is 0, which any level reaches, so it is the flag above
    // that keeps the offer off.
    static int MinLevelNumberWithX3DnkInWinWindow() { return Config().min_level_number_with_x3_in_win_window; }
    static bool IsCoinRouletteAvailable() { return IsOn(Config().is_coin_roulette_available); }
    // Check for 0 before dividing by it or taking a remainder.
    static int GiftInCoinRouletteFrequency() { return Config().gift_in_coin_roulette_frequency; }
    // The two bounds are read separately and their order isn't checked here; until the
    // configuration arrives both are 0, a range without width.
    static float SliderPrizeMinCoefficient() { return Config().slider_prize_min_coefficient; }
    static float SliderPrizeMaxCoefficient() { return Config().slider_prize_max_coefficient; }
    static bool IsX3LevelRewardAvailable() { return IsOn(Config().is_x3_level_reward_available); }

    // Sound, the announcer and skip tickets.
    static bool IsSkipTicketsAvailable() { return IsOn(Config().is_skip_tickets_available); }
    static bool IsAnnouncerAvailable() { return IsOn(Config().is_announcer_available); }
    static bool IsAudioAvailable() { return IsOn(Config().is_audio_available); }

    // The merge board.
    static Text EvolutionReward() { return Config().evolution_reward; }
    static float UnitSellCompensation() { return Config().unit_sell_compensation; }
    static Text SpawnSettings() { return Config().spawn_settings; }
    static bool AreEggsEnabled() { return IsOn(Config().are_eggs_enabled); }
    // Parse it with a fallback, as the text may be empty even when the flag is on.
    static Text EggInfo() { return Config().egg_info; }
    static Text OfflineSeconds() { return Config().offline_seconds; }
    // Until the configuration arrives this is 0, which cancels whatever it multiplies.
    static float OfflineCoefficient() { return Config().offline_coefficient; }
    static bool AreChestsEnabled() { return IsOn(Config().are_chests_enabled); }
    static Text MergeChestsInfo() { return Config().chest_info; }
    // The three skip-time numbers go out in the configuration's own unit; nothing is converted
    // here.
    static int SkipTimeValue() { return Config().skip_time_value; }
    static int SkipTimeShowValue() { return Config().skip_time_show_value; }
    static int SkipTimeHideValue() { return Config().skip_time_hide_value; }
    static bool AreLockedStonesEnabled() { return IsOn(Config().are_stones_locked); }
    // Read on its own, so it can be on while AreChestsEnabled is off.
    static bool AreChestsStored() { return IsOn(Config().are_chests_stored); }
    static Text StonePrices() { return Config().stone_prices; }
    static bool IsEvolutionEnabled() { return IsOn(Config().is_evolution_enabled); }
    static bool ShouldShowIntro() { return IsOn(Config().should_show_intro); }
    static bool ShouldShowDnaScene() { return IsOn(Config().should_show_dna_scene); }
    static bool CanRestartGame() { return IsOn(Config().can_restart_game); }
    static Text RestartRestartRewardCoefficients() { return Config().restart_reward_coefficients; }
    static bool ShouldShowNewUnitPopup() { return IsOn(Config().should_show_new_unit_popup); }

private:
    // Private, so that other code goes through the getters and a renamed field needs a change in
    // this class alone.
    static const QuorKitGameConfig& Config();
    // Exactly 1 means on: 0, 2 and -1 all read as off.
    static bool IsOn(int flag) { return flag == 1; }
};

}  // namespace game
