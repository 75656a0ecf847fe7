// The SDK's remote configuration. Each field is named as its key in the delivered JSON; an absent or null key keeps
// the value given here.
#pragma once

#include "publisher/config/quor_kit_game_config.h"

namespace game {

struct RCRiiUiConfigDTO;

struct RCAdsPlaceDTO {
    static constexpr std::string_view ADS_PLACE_STATUS_OFF = "off";

    std::string place;
    std::string group;
    std::string status;
    std::string type;

    bool IsOff() const { return status == ADS_PLACE_STATUS_OFF; }

    RECORD(place, group, status, type);
};

// How the native part spaces out the interstitials of a group of places. Times are seconds, and 0 is no limit.
struct RCAdsGroupDTO {
    std::string group;
    int skip_after_start = 0;
    int skip_after_first_app_start = 0;
    int skip_after_interstitial = 0;
    int skip_after_rewarded = 0;
    int skip_period_duration = 0;  // at most `skip_period_limit` ads within this time
    int skip_period_limit = 0;
    int force_impression_every = 0;  // after this long without an ad, none of the above holds one back

    RECORD(group, skip_after_start, skip_after_first_app_start, skip_after_interstitial, skip_after_rewarded,
           skip_period_duration, skip_period_limit, force_impression_every);
};

// Where a reward is offered instead of an interstitial.
struct RCOrlenConfigDTO {
    int disable = 0;
    std::vector<std::string> force_placements;  // the empty text stands for every place

    RECORD(disable, force_placements);
};

struct RCAdsSettingsDTO {
    int maxsdk_enabled = 0;
    int banner_disabled = 0;
    int banner_bg_padding = 0;
    std::string maxsdk_interstitial_id;
    std::string maxsdk_rewarded_id;
    std::optional<RCOrlenConfigDTO> orlen_config;
    int qk_interstitial_popup_enabled = 1;
    int qk_interstitial_popup_delay = 5;  // seconds
    std::string inplay_id;
    int inplay_ads_count = 5;
    int inplay_refresh_timeout = 15;  // seconds
    int cross_refresh_timeout = 15;
    float inplay_coef = 1.f;

    RECORD(maxsdk_enabled, banner_disabled, banner_bg_padding, maxsdk_interstitial_id, maxsdk_rewarded_id, orlen_config,
           qk_interstitial_popup_enabled, qk_interstitial_popup_delay, inplay_id, inplay_ads_count,
           inplay_refresh_timeout, cross_refresh_timeout, inplay_coef);
};

struct RCRuntimeDTO {
    int64_t timestamp = 0;
    std::string country;
    int debug = 0;
    int segment = 0;
    std::string hash;
    int fps_tag_min_rate = 20;
    int fps_tag_min_spikes = 4;
    int fps_tag_enabled = 1;
    int fps_optimisation_enable = 0;
    int disable_rc_v2 = 0;
    int disable_new_interstitial_ads = 0;
    int disable_live_request = 0;
    int qk_performance_service_enabled = 0;
    int qk_age_verification_enabled = 1;
    int disable_local_notifications = 0;
    int qk_ofw_type = 0;
    int qk_ofw_reward_popup_disable = 0;
    int quor_auth = 0;
    int inplay_type = 0;  // a CrossPromo::MediationType

    RECORD(timestamp, country, debug, segment, hash, fps_tag_min_rate, fps_tag_min_spikes, fps_tag_enabled,
           fps_optimisation_enable, disable_rc_v2, disable_new_interstitial_ads, disable_live_request,
           qk_performance_service_enabled, qk_age_verification_enabled, disable_local_notifications, qk_ofw_type,
           qk_ofw_reward_popup_disable, quor_auth, inplay_type);
};

// The game's settings, with the layout of the SDK's reward offers that travels among them.
struct RCQuorKitGameSettingsDTO : QuorKitGameConfig {
    std::string rii_config_ui;

    // Parsed at each call. A text that is empty or does not parse gives the default layout.
    RCRiiUiConfigDTO RiiUiConfig() const;

    DERIVED_RECORD(QuorKitGameConfig, rii_config_ui);
};

struct RemoteConfig {
    std::vector<RCAdsPlaceDTO> ads_places;
    std::vector<RCAdsGroupDTO> ads_groups;
    RCAdsSettingsDTO ads_settings;
    RCRuntimeDTO runtime;
    RCQuorKitGameSettingsDTO game_settings;

    // The first of that name, or none.
    const RCAdsPlaceDTO* findAdsPlace(std::string_view place) const;
    const RCAdsGroupDTO* findAdsGroup(std::string_view group) const;

    RECORD(ads_places, ads_groups, ads_settings, runtime, game_settings);
};

}  // namespace game
