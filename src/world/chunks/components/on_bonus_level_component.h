#pragma once

#include "core/game.h"
#include "core/math/location.h"
#include "world/chunks/components/base_chunk_component.h"

namespace game {

class TerrainGenerationComponent;

// What changes when the chunk is played as a bonus level. With it the spawner's grid makes no food.
class OnBonusLevelComponent : public BaseChunkComponent {
public:
    bool isWorkOnlyInAbTest = false;
    bool isRewriteTerrainComponent = false;
    Handle<TerrainGenerationComponent> terrainGenerationComponent;
    bool isNeedResetPlayerPositionOnLevelEnd = false;
    Vector3 playerPosition;
    bool isNeedChangePlayer = false;
    std::string playerCreaturePath;
    bool isRewriteCoinsScoreLocation = false;
    Location coinsScoreCanvasOffset;

    bool IsAvailable() const override;

    AUTHORED(OnBonusLevelComponent, BaseChunkComponent, isWorkOnlyInAbTest, isRewriteTerrainComponent,
             terrainGenerationComponent, isNeedResetPlayerPositionOnLevelEnd, playerPosition, isNeedChangePlayer,
             playerCreaturePath, isRewriteCoinsScoreLocation, coinsScoreCanvasOffset);
};

}  // namespace game
