#pragma once

#include "core/evolution/evolution_state.h"
#include "core/game.h"
#include "meta/merge/tables/evolution_prices.h"

namespace game {

// The remote price table. Once it has been read it is kept for the run; until then every lookup gives none.
class RemoteConfigHelper {
public:
    static const EvolutionStatePrices* TryGetEvolutionPrices(EvolutionState stage);
    static const UnitPrice* TryGetUnitPrice(EvolutionState stage, int chunkIndex);
    // At the saved position in the evolution.
    static const UnitPrice* TryGetCurrentUnitPrice();

private:
    static inline Global<std::optional<EvolutionPrices>> cachedEvolutionPrices;
};

}  // namespace game
