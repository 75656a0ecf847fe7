/*
 * Looks up ad places and groups by name with a linear scan, and parses the reward offers' layout,
 * which arrives as text inside the game settings.
 */
#include "publisher/config/remote_config.h"

#include "publisher/rii/layout/rii_ui_config.h"

namespace game {

RCRiiUiConfigDTO RCQuorKitGameSettingsDTO::RiiUiConfig() const {
    return FromJson<RCRiiUiConfigDTO>(rii_config_ui).value_or(RCRiiUiConfigDTO());
}

const RCAdsPlaceDTO* RemoteConfig::findAdsPlace(std::string_view place) const {
    const auto found = std::ranges::find(ads_places, place, &RCAdsPlaceDTO::place);
    // The pointer reaches into the vector, so it must not be kept once another configuration is
    // installed.
    return found == ads_places.end() ? nullptr : &*found;
}

const RCAdsGroupDTO* RemoteConfig::findAdsGroup(std::string_view group) const {
    const auto found = std::ranges::find(ads_groups, group, &RCAdsGroupDTO::group);
    return found == ads_groups.end() ? nullptr : &*found;
}

}  // namespace game
