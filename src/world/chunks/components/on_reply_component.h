/*
 * Holds the fog, materials and terrain paths for a replayed level, with the fog behind a switch.
 */
#pragma once

#include "core/fog/fog_info.h"
#include "core/game.h"
#include "world/chunks/components/base_chunk_component.h"
#include "world/spawning/generation_info.h"

namespace game {

// Another look for a level that is replayed.
class OnReplyComponent : public BaseChunkComponent {
public:
    bool isOverridingFog = false;
    FogInfo fogInfo;
    WeightedMaterials enemiesMaterials;
    std::vector<std::string> terrainChunkPaths;
    std::vector<std::string> bonusTerrainChunkPaths;
    std::vector<Handle<Material>> playerMaterials;

    // Null stands for no override, so a caller need not read the flag. The pointer leads into this
    // component and is valid only as long as it lives.
    const FogInfo* GetFogInfo() const { return isOverridingFog ? &fogInfo : nullptr; }

    AUTHORED(OnReplyComponent, BaseChunkComponent, isOverridingFog, fogInfo, enemiesMaterials, terrainChunkPaths,
             bonusTerrainChunkPaths, playerMaterials);
};

}  // namespace game
