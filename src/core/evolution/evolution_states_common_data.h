#pragma once

#include "core/evolution/evolution_state.h"
#include "core/game.h"
#include "core/singletons/data_asset_singleton.h"

namespace engine {
class Sprite;
}

namespace game {

// The pictures that dress the interface for one stage. A background counts only when its override flag is set.
struct EvolutionStateData {
    Handle<Sprite> foodIconSprite;
    bool overrideInfiniteScoreCanvasBackground = false;
    Handle<Sprite> scoreCanvasBackgroundSprite;
    bool overrideInfiniteProgressBarBackground = false;
    Handle<Sprite> progressBarBackgroundSprite;
    bool overrideInfiniteAnnouncerBackground = false;
    Handle<Sprite> infiniteAnnouncerBackground;

    RECORD(foodIconSprite, overrideInfiniteScoreCanvasBackground, scoreCanvasBackgroundSprite,
           overrideInfiniteProgressBarBackground, progressBarBackgroundSprite, overrideInfiniteAnnouncerBackground,
           infiniteAnnouncerBackground);
};

class EvolutionStatesCommonData : public DataAssetSingleton<EvolutionStatesCommonData> {
public:
    // None for a stage without an entry.
    static const EvolutionStateData* GetData(EvolutionState state);

private:
    std::map<EvolutionState, EvolutionStateData> evolutionStateData;

    AUTHORED(EvolutionStatesCommonData, Asset, evolutionStateData);
};

}  // namespace game
