/*
 * Carries the game's remote settings as plain values, with defaults that hold until something is
 * delivered. Numbers and switches start at 0 and tables start empty, so a feature stays off unless
 * its key arrives; the sign-in configuration is the exception and starts with a usable text. The
 * struct checks nothing: ranges, and the contents of the tables, are left to the code that reads
 * each field.
 */
#pragma once

#include "core/game.h"

namespace game {

// The game's own remote settings. Each field is named as its key in the delivered JSON. A switch is an integer that is
// on only at 1; a table is a JSON text, empty when absent, that its reader parses.
struct QuorKitGameConfig {
    int quorPromoEnabled = 0;
    int quorPromoIdleTimeSecond = 0;
    // Kept as text, so a mistake inside the table does not show when this record is read, but only
    // when the table itself is parsed.
    std::string pregenerated_levels;
    std::string disabled_chunks;
    // A plain number and not a switch. Its 0 may have been delivered or may be the default, and a
    // reader cannot tell the two apart.
    int levels_between_bonus_level = 0;
    std::string pregenerated_bonus_levels;
    std::string chest_room_prizes_info;
    int is_dnk_logic_active = 0;
    int is_missions_logic_active = 0;
    // The keys use both "dna" and "dnk". Each spelling is part of its key, so making them uniform
    // here would cut the field off from its delivered value.
    int mission_dna_reward = 0;
    int mission_coins_reward = 0;
    int level_number_for_missions = 0;
    int is_coins_for_missions = 0;
    int dnk_multiplier_by_ads_win_window = 0;
    int is_x3_dnk_in_win_window_available = 0;
    int is_need_show_cutscene_between_completed_states = 0;
    std::string evolution_state_info_json;
    int min_level_number_with_x3_in_win_window = 0;
    int is_super_creatures_available = 0;
    int is_bonus_level_available = 0;
    std::string chunks_with_key;
    int is_branches_logic_active = 0;
    std::string evolution_branches_sequence;
    std::string evolution_chunks_by_state;
    int is_announcer_available = 0;
    std::string new_levels_ab_tests;
    int is_coin_roulette_available = 0;
    int gift_in_coin_roulette_frequency = 0;
    std::string coins_amount_for_roulette;
    int is_new_bonus_levels = 0;
    // The spelling "evole" belongs to the key as well and has to stay.
    int is_need_show_evole_preview_on_stages_without_cutscene = 0;
    int is_evolution_for_ad = 0;
    int is_new_dynamic_on_new_levels_available = 0;
    std::string rare_states;
    int level_count_for_show_branches_button = 0;
    int is_rare_states_available = 0;
    int ads_dnk_count_on_road_map_window = 0;
    int is_need_show_cutscene_if_close_too_early = 0;
    std::string road_map_remote_info;
    int is_audio_available = 0;
    std::string evolution_reward;
    float unit_sell_compensation = 0.f;
    std::string spawn_settings;
    // The two ends are stored as delivered, and nothing here makes sure that the minimum is below
    // the maximum.
    float slider_prize_min_coefficient = 0.f;
    float slider_prize_max_coefficient = 0.f;
    int are_eggs_enabled = 0;
    std::string egg_info;
    // Text, unlike the coefficient after it, so it has to be parsed before it can be used as a
    // number.
    std::string offline_seconds;
    float offline_coefficient = 0.f;
    int are_chests_enabled = 0;
    std::string chest_info;
    int skip_time_value = 0;
    int skip_time_show_value = 0;
    int skip_time_hide_value = 0;
    std::string creature_food_info;
    int is_infinite_game = 0;
    std::string infinite_reward_info;
    int are_stones_locked = 0;
    std::string stone_prices;
    int are_chests_stored = 0;
    int is_evolution_enabled = 0;
    int should_show_intro = 0;
    int should_show_dna_scene = 0;
    int can_restart_game = 0;
    int is_x3_level_reward_available = 0;
    std::string restart_reward_coefficients;
    int should_show_new_unit_popup = 0;
    int is_skip_tickets_available = 0;
    // JSON inside a string, which QuorAuthRemoteConfig::FromJson parses. This default enables
    // sign-in, lets the platform show its own screen and waits 10 seconds. The switches in it are
    // compared with 0, so a 2 counts as on there, whereas the switches of this struct are on only
    // at 1.
    std::string quorAuthConfig = R"({"enabled":1,"interactive_enabled":1,"timeout":10})";

    // The field names double as the JSON keys, so renaming a member also changes the key it is
    // read from. A new setting must be added here too, or it would keep its default whatever is
    // delivered.
    RECORD(quorPromoEnabled, quorPromoIdleTimeSecond, pregenerated_levels, disabled_chunks, levels_between_bonus_level,
           pregenerated_bonus_levels, chest_room_prizes_info, is_dnk_logic_active, is_missions_logic_active,
           mission_dna_reward, mission_coins_reward, level_number_for_missions, is_coins_for_missions,
           dnk_multiplier_by_ads_win_window, is_x3_dnk_in_win_window_available,
           is_need_show_cutscene_between_completed_states, evolution_state_info_json,
           min_level_number_with_x3_in_win_window, is_super_creatures_available, is_bonus_level_available,
           chunks_with_key, is_branches_logic_active, evolution_branches_sequence, evolution_chunks_by_state,
           is_announcer_available, new_levels_ab_tests, is_coin_roulette_available, gift_in_coin_roulette_frequency,
           coins_amount_for_roulette, is_new_bonus_levels, is_need_show_evole_preview_on_stages_without_cutscene,
           is_evolution_for_ad, is_new_dynamic_on_new_levels_available, rare_states,
           level_count_for_show_branches_button, is_rare_states_available, ads_dnk_count_on_road_map_window,
           is_need_show_cutscene_if_close_too_early, road_map_remote_info, is_audio_available, evolution_reward,
           unit_sell_compensation, spawn_settings, slider_prize_min_coefficient, slider_prize_max_coefficient,
           are_eggs_enabled, egg_info, offline_seconds, offline_coefficient, are_chests_enabled, chest_info,
           skip_time_value, skip_time_show_value, skip_time_hide_value, creature_food_info, is_infinite_game,
           infinite_reward_info, are_stones_locked, stone_prices, are_chests_stored, is_evolution_enabled,
           should_show_intro, should_show_dna_scene, can_restart_game, is_x3_level_reward_available,
           restart_reward_coefficients, should_show_new_unit_popup, is_skip_tickets_available, quorAuthConfig);
};

}  // namespace game
