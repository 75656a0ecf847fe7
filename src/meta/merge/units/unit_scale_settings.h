#pragma once

#include "core/game.h"
#include "core/singletons/data_asset_singleton.h"

namespace game {

// A pulse between two factors of a unit's size.
struct UnitScaleData {
    float duration = 0.f;
    Curve curve = Curve::Linear();
    float startScale = 1.f;
    float endScale = 1.f;

    RECORD(duration, curve, startScale, endScale);
};

class UnitScaleSettings : public DataAssetSingleton<UnitScaleSettings> {
public:
    // The pop of a new unit, and the shrinking of an opened chest.
    const UnitScaleData& SpawnScaleData() const { return spawnScaleData; }
    const UnitScaleData& IdleRewardScaleData() const { return idleRewardScaleData; }

private:
    UnitScaleData spawnScaleData;
    UnitScaleData idleRewardScaleData;

    AUTHORED(UnitScaleSettings, Asset, spawnScaleData, idleRewardScaleData);
};

}  // namespace game
