#pragma once

#include "core/singletons/data_asset_singleton.h"

namespace game {

// How the publisher and the store know this game, and the start of the SDK under that name.
class QuorKitApp : public DataAssetSingleton<QuorKitApp> {
public:
    // Runs before the first scene. What the native part has at hand, as a rule the configuration, is in place when
    // this returns; the splash screen waits for the rest.
    static void init();

    std::string appKey;
    std::string bundleId;

    AUTHORED(QuorKitApp, Asset, appKey, bundleId);
};

}  // namespace game
