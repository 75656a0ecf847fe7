/*
 * Hands out a reference to the settings QuorKit holds, not a copy.
 */
#include "publisher/facade/quor_kit_default_config.h"

#include "publisher/sdk/quor_kit.h"

namespace game {

REGISTER(QuorKitDefaultConfig);

const QuorKitGameConfig& QuorKitDefaultConfig::Config() {
    return QuorKit::gameConfig();
}

}  // namespace game
