#pragma once

// Where a ground tile makes enemies of its own each time it is laid. Chances are in percent.

#include "core/game.h"
#include "core/math/min_max_value.h"
#include "core/math/weighted_chance.h"

namespace engine {
class Spline;
}

namespace game {

class EnemyCreature;

struct RandomPlaceInfo {
    Handle<SceneObject> place;
    float weight = 0.f;

    RECORD(place, weight);
};

// The level's food at some of the listed places, each used once.
struct EnemyCreatureGenerationInfo {
    float chanceToGenerate = 100.f;
    int numberOfRandomObject = 0;
    std::vector<RandomPlaceInfo> randomPlaceInfos;

    RECORD(chanceToGenerate, numberOfRandomObject, randomPlaceInfos);
};

struct MultiplyEnemyTemplateVariants {
    Handle<Spline> splineComputer;  // the path of an enemy that follows one
    Handle<EnemyCreature> enemyTemplates;
    Handle<EnemyCreature> bonusLevelEnemyTemplates;

    RECORD(splineComputer, enemyTemplates, bonusLevelEnemyTemplates);
};

// One enemy, picked by weight.
struct MultiplyEnemyGenerationPoint {
    float chanceToGenerate = 100.f;
    Handle<SceneObject> point;
    std::vector<WeightedChance<MultiplyEnemyTemplateVariants>> multiplyEnemyTemplates;

    RECORD(chanceToGenerate, point, multiplyEnemyTemplates);
};

struct MultiplyEnemyCreatureGenerationInfo {
    std::vector<MultiplyEnemyGenerationPoint> multiplyEnemyGenerationPoint;

    RECORD(multiplyEnemyGenerationPoint);
};

enum class GroundChunkRandomSpawnType { InsideUnitCircle, OnUnitCircle, OnCircleEdge, OnBalancedCircleEdge };

// Bonus enemies around a centre.
struct BonusEnemyCreatureGenerationInfo {
    float chanceToGenerate = 1.f;
    Handle<SceneObject> spawnCenterPoint;
    GroundChunkRandomSpawnType spawnType = GroundChunkRandomSpawnType::InsideUnitCircle;
    MinMaxValue enemiesCount;
    int angleOffset = 0;
    float radius = 0.f;

    RECORD(chanceToGenerate, spawnCenterPoint, spawnType, enemiesCount, angleOffset, radius);
};

}  // namespace game
