#pragma once

#include "core/game.h"
#include "world/chunks/components/base_chunk_component.h"
#include "world/terrain/terrain_chunks_info.h"
#include "world/terrain/terrain_generation_info.h"

namespace game {

// What the level changes of the terrain generator's defaults.
class TerrainGenerationComponent : public BaseChunkComponent {
public:
    bool isOverridingTerrainGenerationInfo = false;
    TerrainGenerationInfo terrainGenerationInfo;
    bool isOverridingTerrainChunksInfo = false;
    TerrainChunksInfo terrainChunksInfo;
    bool isNeedOverrideAmountChunksInPool = false;
    int amountChunksInPool = 0;

    // Shows only the player's tile, the one ahead, and those whose side the player has come closer to than these
    // distances from its tile's centre, in tiles. The tile ahead is shown whatever the upward value.
    bool isOptimizeDisableChunks = false;
    float xOptimizationValue = 0.f;
    float yUpOptimizationValue = 0.f;
    float yDownOptimizationValue = 0.f;

    void Validate(Faults& faults) const override;

    AUTHORED(TerrainGenerationComponent, BaseChunkComponent, isOverridingTerrainGenerationInfo, terrainGenerationInfo,
             isOverridingTerrainChunksInfo, terrainChunksInfo, isNeedOverrideAmountChunksInPool, amountChunksInPool,
             isOptimizeDisableChunks, xOptimizationValue, yUpOptimizationValue, yDownOptimizationValue);
};

}  // namespace game
