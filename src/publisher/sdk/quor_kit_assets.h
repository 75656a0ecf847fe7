#pragma once

#include "core/singletons/data_asset_singleton.h"

namespace game {

// The templates of the SDK's own screens.
class QuorKitAssets : public DataAssetSingleton<QuorKitAssets> {
public:
    // None when the asset or that template is missing.
    static SceneObject* Template(Handle<SceneObject> QuorKitAssets::*which) {
        return Instance() ? (Instance()->*which).Get() : nullptr;
    }

    Handle<SceneObject> interstitialCirclePopup;
    Handle<SceneObject> riiPopup;
    Handle<SceneObject> riiNotification;
    Handle<SceneObject> riiSkipNotification;

    AUTHORED(QuorKitAssets, Asset, interstitialCirclePopup, riiPopup, riiNotification, riiSkipNotification);
};

}  // namespace game
