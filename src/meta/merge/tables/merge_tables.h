#pragma once

#include "core/evolution/evolution_state.h"
#include "core/game.h"
#include "meta/merge/tables/evolution_prices.h"

namespace game {

// From which main unit on the buy button makes units how far below it.
struct SpawnSettings {
    int unitIndex = 0;        // a chunk index
    int spawnDifference = 0;  // in chunks

    RECORD(unitIndex, spawnDifference);
};

// The remote table "spawn_settings": a map whose order matters.
struct SpawnSettingsByState {
    std::vector<int> stateIndices;
    std::vector<SpawnSettings> settings;

    RECORD(Keyed("m_keys", stateIndices), Keyed("m_values", settings));
};

struct EggChunkInfo {
    int eggOpenTime = 0;  // seconds

    RECORD(eggOpenTime);
};

struct EggStateInfo {
    std::map<int, EggChunkInfo> eggChunkInfo;

    RECORD(eggChunkInfo);
};

// The remote table "egg_info".
struct EggInfo {
    std::map<EvolutionState, EggStateInfo> eggStateInfo;

    RECORD(eggStateInfo);
};

struct MergeChestInfo {
    int chestOpenTime = 0;          // seconds
    float rewardCoefficient = 0.f;  // of the main unit's level reward

    RECORD(chestOpenTime, rewardCoefficient);
};

// The remote table "chest_info".
struct MergeChestsInfo {
    std::map<int, MergeChestInfo> chestsInfo;

    RECORD(chestsInfo);
};

// The remote table "stone_prices", in the order in which the stones are unlocked.
struct StonePrices {
    std::vector<float> stonePrices;

    RECORD(stonePrices);
};

// The remote tables that tune the board, as they were when it was built. A missing or damaged one is empty.
class MergeTables {
public:
    static MergeTables FromRemote();

    // All zero for a unit without an entry.
    UnitPrice PriceOf(EvolutionState state, int chunkIndex) const;
    const EggChunkInfo* EggOf(EvolutionState state, int chunkIndex) const;
    const MergeChestInfo* ChestOf(int chestIndex) const;
    std::optional<float> StonePrice(int stoneIndex) const;
    // How many chunks below this main unit the buy button makes its units.
    int SpawnDifference(int stateIndex, int chunkIndex) const;

private:
    EvolutionPrices evolutionPrices;
    SpawnSettingsByState spawnSettings;
    EggInfo eggInfo;
    MergeChestsInfo chestInfo;
    StonePrices stonePrices;
};

}  // namespace game
