/*
 * Fetches the configuration afresh for each getter.
 */
#include "core/config/ab_test_controller.h"

#include "core/config/json_helper.h"
#include "core/modes/infinite/infinite_reward_info.h"
#include "publisher/facade/quor_kit_default_config.h"

namespace game {

const QuorKitGameConfig& AbTestController::Config() {
    return QuorKitDefaultConfig::Config();
}

InfiniteRewardInfo AbTestController::InfiniteRewardInfo() {
    // An empty or damaged text gives a default record. The game:: prefix is needed because the
    // method's name hides the type.
    return JsonHelper::GetFromJson(Config().infinite_reward_info, game::InfiniteRewardInfo());
}

}  // namespace game
