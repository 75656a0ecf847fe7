// The places at which the game asks for ads, as the remote configuration and the analytics name them.
#pragma once

namespace game {

// Apart from the prefix at the end, each value is its constant's name in lower case. Only the
// value leaves the game: a constant can be renamed freely, but an edited string is a different
// place to the configuration and the analytics.
inline constexpr char AD_INTERSTITIAL_LEVEL_COMPLETED[] = "ad_interstitial_level_completed";
inline constexpr char AD_INTERSTITIAL_LEVEL_FAILED[] = "ad_interstitial_level_failed";
inline constexpr char AD_INTERSTITIAL_CLOSE_CHEST_ROOM[] = "ad_interstitial_close_chest_room";
inline constexpr char AD_INTERSTITIAL_PLAY_EVOLUTION[] = "ad_interstitial_play_evolution";
inline constexpr char AD_INTERSTITIAL_BACK_HOME[] = "ad_interstitial_back_home";
inline constexpr char AD_INTERSTITIAL_WIN_WINDOW_SKIP[] = "ad_interstitial_win_window_skip";
inline constexpr char AD_INTERSTITIAL_AFTER_WIN_WINDOW[] = "ad_interstitial_after_win_window";
inline constexpr char AD_INTERSTITIAL_CLOSE_SUPER_CREATURE_ROOM[] = "ad_interstitial_close_super_creature_room";
inline constexpr char AD_INTERSTITIAL_BACK_TO_USUAL_LEVELS[] = "ad_interstitial_back_to_usual_levels";

// These arrays convert to the std::string_view that AdsManager takes, and last as long as the
// program, so a view of one never dangles.
inline constexpr char AD_REWARDED_GET_KEY_CHEST_WINDOW[] = "ad_rewarded_get_key_chest_window";
// Also the beginning of "ad_rewarded_skip_time", so places have to be compared whole, not by how
// they start.
inline constexpr char AD_REWARDED_SKIP[] = "ad_rewarded_skip";
inline constexpr char AD_REWARDED_MERGE_CHEST_WINDOW[] = "ad_rewarded_merge_chest_window";
inline constexpr char AD_REWARDED_MERGE_WINDOW[] = "ad_rewarded_merge_window";
inline constexpr char AD_REWARDED_SKIP_TIME[] = "ad_rewarded_skip_time";
inline constexpr char AD_REWARDED_NO_MONEY_WINDOW[] = "ad_rewarded_no_money_window";
inline constexpr char AD_REWARDED_OFFLINE_WINDOW[] = "ad_rewarded_offline_window";
inline constexpr char AD_REWARDED_EVOLUTION_TO_NEXT_STAGE[] = "ad_rewarded_evolution_to_next_stage";
inline constexpr char AD_REWARDED_REVIVE[] = "ad_rewarded_revive";
// Spelled "dna" here but "dnk" in AD_REWARDED_DNK_X3 and AD_REWARDED_ADD_DNK_EVOLVE_WINDOW. The
// spelling is part of the name, so making them alike would change the place.
inline constexpr char AD_REWARDED_ADD_DNA_ON_ROADMAP_WINDOW[] = "ad_rewarded_add_dna_on_roadmap_window";
inline constexpr char AD_REWARDED_COINS_ROULETTE[] = "ad_rewarded_coins_roulette";
inline constexpr char AD_REWARDED_DNK_X3[] = "ad_rewarded_dnk_x3";
inline constexpr char AD_REWARDED_COINS_X3[] = "ad_rewarded_coins_x3";
inline constexpr char AD_REWARDED_ADD_DNK_EVOLVE_WINDOW[] = "ad_rewarded_add_dnk_evolve_window";
inline constexpr char AD_REWARDED_PLAY_SUPER_CREATURE[] = "ad_rewarded_play_super_creature";
inline constexpr char AD_REWARDED_GET_COINS_SUPER_CREATURE_WINDOW[] = "ad_rewarded_get_coins_super_creature_window";
// Followed by the kind of the bonus level.
inline constexpr char AD_REWARDED_GET_X3_BONUS_WINDOW_PREFIX[] = "ad_rewarded_get_x3_bonus_window_";

}  // namespace game
