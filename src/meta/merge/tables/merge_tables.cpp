/*
 * Takes one snapshot of five remote JSON tables and answers lookups by state, chunk, chest or
 * stone index. FromRemote passes a default-made table with each request. A lookup that finds no
 * entry answers with a zero price, a null pointer or no value, so callers have to handle those
 * cases.
 */
#include "meta/merge/tables/merge_tables.h"

#include "core/config/ab_test_controller.h"
#include "core/config/json_helper.h"
#include "core/extensions/lists.h"

namespace game {

using Extensions::ValueOrNone;

MergeTables MergeTables::FromRemote() {
    MergeTables tables;
    tables.evolutionPrices = JsonHelper::GetFromJson(AbTestController::EvolutionReward(), EvolutionPrices());
    tables.spawnSettings = JsonHelper::GetFromJson(AbTestController::SpawnSettings(), SpawnSettingsByState());
    tables.eggInfo = JsonHelper::GetFromJson(AbTestController::EggInfo(), EggInfo());
    tables.chestInfo = JsonHelper::GetFromJson(AbTestController::MergeChestsInfo(), MergeChestsInfo());
    tables.stonePrices = JsonHelper::GetFromJson(AbTestController::StonePrices(), StonePrices());
    return tables;
}

UnitPrice MergeTables::PriceOf(EvolutionState state, int chunkIndex) const {
    const EvolutionStatePrices* prices = ValueOrNone(evolutionPrices.evolutionPrices, state);
    // A missing state and a missing chunk both end in a null pointer here, and so in an all-zero
    // price.
    const UnitPrice* price = prices ? ValueOrNone(prices->evolutionStatePrices, chunkIndex) : nullptr;
    return price ? *price : UnitPrice();
}

const EggChunkInfo* MergeTables::EggOf(EvolutionState state, int chunkIndex) const {
    const EggStateInfo* eggs = ValueOrNone(eggInfo.eggStateInfo, state);
    return eggs ? ValueOrNone(eggs->eggChunkInfo, chunkIndex) : nullptr;
}

const MergeChestInfo* MergeTables::ChestOf(int chestIndex) const {
    return ValueOrNone(chestInfo.chestsInfo, chestIndex);
}

std::optional<float> MergeTables::StonePrice(int stoneIndex) const {
    if (stoneIndex < 0 || stoneIndex >= std::ssize(stonePrices.stonePrices)) return std::nullopt;
    return stonePrices.stonePrices[stoneIndex];
}

int MergeTables::SpawnDifference(int stateIndex, int chunkIndex) const {
    // The two lists are read as pairs. The shorter one bounds the loop, so lists of unequal length
    // cannot be read past their end.
    const size_t count = std::min(spawnSettings.stateIndices.size(), spawnSettings.settings.size());
    int difference = 0;
    for (size_t i = 0; i < count; ++i) {
        const SpawnSettings& entry = spawnSettings.settings[i];
        // Entries must ascend, since the first one that lies ahead ends the search and the last
        // one passed wins. With states 0, 0, 1, units 3, 6, 2 and differences 1, 2, 3, state 0 and
        // chunk 7 give 2.
        if (spawnSettings.stateIndices[i] > stateIndex || entry.unitIndex > chunkIndex) break;
        difference = entry.spawnDifference;
    }
    // A negative table value counts as zero.
    return std::max(difference, 0);
}

}  // namespace game
