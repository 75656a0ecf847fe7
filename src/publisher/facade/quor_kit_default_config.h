#pragma once

#include "core/singletons/data_asset_singleton.h"
#include "publisher/config/quor_kit_game_config.h"

namespace game {

// The one road by which the game reads its remote switches and tables.
class QuorKitDefaultConfig : public DataAssetSingleton<QuorKitDefaultConfig> {
public:
    // The live settings: everything is off until a configuration has arrived. Read it at the moment of use.
    static const QuorKitGameConfig& Config();

private:
    QuorKitGameConfig gameConfig;  // a place for designers to draft values; play never reads it

    AUTHORED(QuorKitDefaultConfig, Asset, gameConfig);
};

}  // namespace game
