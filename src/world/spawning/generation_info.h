#pragma once

#include "core/game.h"
#include "core/math/weighted_chance.h"
#include "world/grid_window.h"

namespace engine {
class Material;
}

namespace game {

class EnemyCreature;
class OnReplyComponent;

using WeightedMaterials = std::vector<WeightedChance<Handle<Material>>>;

struct HunterChanceSpawn {
    Handle<EnemyCreature> hunterTemplate;
    float weight = 0.f;

    RECORD(hunterTemplate, weight);
};

// How the spawner populates one level. Pairs of numbers are world x and z unless they say otherwise.
struct GenerationInfo {
    // The window of cells.
    float size = 0.f;          // of a cell's side
    int xViewDistance = 2;     // cells to each side
    Vector2Int yViewDistance;  // cells behind, and ahead
    bool isNeedGenerateEnemiesOnPlayerArea = false;
    bool isNeedCheckHunterSpawnAreas = false;     // hunters that leave their cell join the nearest one
    bool isNeedCheckCreaturesSpawnAreas = false;  // with the above, so does visible food

    // Food stands on a grid in each cell, wherever the noise is above the threshold.
    Handle<EnemyCreature> enemyTemplate;
    WeightedMaterials materials;
    float sizeOfGrid = 0.f;
    float spawnThreshold = 0.f;
    float perlinNoiseScale = 0.f;
    Vector2 perlinNoseOffset;
    bool isCalculatingFlockingPoint = false;
    int amountOfUsagesForUpdate = 0;  // reads of the flocking point between updates
    int amountOfPregeneratedCreatures = 0;
    bool canGeneratedOnPregeneratedPlaces = false;  // tiles may put food on their weighted places
    bool isNeedShowEnemiesNearPlayer = false;       // and may make enemies on the player's own tile

    bool isWithHunter = false;
    Handle<EnemyCreature> hunterTemplate;  // counts with weight 1
    std::vector<HunterChanceSpawn> hunterTemplates;
    int amountOfPregeneratedHunters = 0;
    float hunterSpawnChance = 0.f;  // of each further hunter in a cell
    int maxEnemiesForChunk = 1;     // hunters in a cell
    float noEnemiesSpawnRadius = 0.f;
    bool specifyHunterSpawn = false;  // hunters keep to the rules below
    int spawnHunterEvery = 0;         // rows; every row below 0 qualifies
    float spawnXOffset = 0.f;         // how far to the player's sides
    bool spawnOnlyForward = false;    // also removes the hunters of cells outside the zone
    Vector2 removeZoneLeftCorner;     // the zone's reach from the player, left and behind
    Vector2 removeZoneRightCorner;    // right and ahead

    WeightedMaterials currentMaterials;

    const WeightedMaterials& Materials() const { return currentMaterials; }
    void SetupRandomMaterials(const OnReplyComponent* replyComponent);
    GridWindow WindowAround(Vector2Int cell) const;
    // On whole world units.
    Vector3 CellCenter(Vector2Int cell) const;
    void Validate(Faults& faults) const;

    RECORD(isNeedCheckHunterSpawnAreas, isNeedCheckCreaturesSpawnAreas, yViewDistance, xViewDistance, enemyTemplate,
           materials, canGeneratedOnPregeneratedPlaces, spawnThreshold, isWithHunter, hunterTemplate, hunterTemplates,
           amountOfPregeneratedHunters, hunterSpawnChance, specifyHunterSpawn, spawnOnlyForward, removeZoneLeftCorner,
           removeZoneRightCorner, spawnXOffset, spawnHunterEvery, maxEnemiesForChunk, noEnemiesSpawnRadius, sizeOfGrid,
           size, perlinNoiseScale, perlinNoseOffset, isCalculatingFlockingPoint, amountOfUsagesForUpdate,
           amountOfPregeneratedCreatures, isNeedShowEnemiesNearPlayer, isNeedGenerateEnemiesOnPlayerArea);
};

}  // namespace game
