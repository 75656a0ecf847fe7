/*
 * Checks an overriding block only when its flag is on, so unused values cannot fail a level.
 */
#include "world/chunks/components/terrain_generation_component.h"

namespace game {

REGISTER(TerrainGenerationComponent);

void TerrainGenerationComponent::Validate(Faults& faults) const {
    if (isOverridingTerrainGenerationInfo) terrainGenerationInfo.Validate(faults);
    if (isOverridingTerrainChunksInfo) terrainChunksInfo.Validate(faults);
}

}  // namespace game
