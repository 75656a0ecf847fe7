/*
 * Looks up prices in a table parsed from the remote configuration on first need, narrowing from
 * stage to chunk; a miss at either step gives null.
 */
#include "core/config/remote_config_helper.h"

#include "core/config/ab_test_controller.h"
#include "core/config/json_helper.h"
#include "core/extensions/lists.h"
#include "core/progress/progress_manager.h"

namespace game {

const EvolutionStatePrices* RemoteConfigHelper::TryGetEvolutionPrices(EvolutionState stage) {
    // A reference, so the assignment below fills the cache itself.
    std::optional<EvolutionPrices>& table = *cachedEvolutionPrices;
    // A failed read leaves the cache empty, and the next lookup tries again.
    if (!table) table = JsonHelper::GetFromJson<EvolutionPrices>(AbTestController::EvolutionReward());
    // The result points into the cache, so callers don't own it.
    return table ? Extensions::ValueOrNone(table->evolutionPrices, stage) : nullptr;
}

const UnitPrice* RemoteConfigHelper::TryGetUnitPrice(EvolutionState stage, int chunkIndex) {
    const EvolutionStatePrices* prices = TryGetEvolutionPrices(stage);
    return prices ? Extensions::ValueOrNone(prices->evolutionStatePrices, chunkIndex) : nullptr;
}

const UnitPrice* RemoteConfigHelper::TryGetCurrentUnitPrice() {
    return TryGetUnitPrice(ProgressManager::EvolutionStateInBranch(), ProgressManager::ChunkIndexInBranchesLogic());
}

}  // namespace game
