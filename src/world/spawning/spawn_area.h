#pragma once

#include "core/game.h"
#include "world/spawning/generation_info.h"

namespace game {

class EnemySpawner;
class SpawnNewCreaturesComponent;

// One cell of the spawner's grid. It fills itself when it is switched on, and gives its creatures back when it is
// switched off or destroyed. The spawner owns it; creatures keep a Handle.
class SpawnArea : public Object {
public:
    using Enemies = std::vector<Handle<EnemyCreature>>;

    // It starts switched off. Without a spawner it is a plain area, which is never filled.
    SpawnArea(Vector2Int cell, std::shared_ptr<const GenerationInfo> info, EnemySpawner* spawner,
              SpawnNewCreaturesComponent* extraCreatures);

    void ToggleArea(bool isEnabled, bool isNeedGenerateHunters);
    void DestroyArea(bool isNeedDestroyEnemies);
    bool IsActive() const { return isActive; }

    Vector3 Position() const { return position; }
    Vector2Int CellPosition() const { return cellPosition; }
    const GenerationInfo& GetGenerationInfo() const { return *generationInfo; }
    Vector3 RandomPoint() const;
    bool IsInRange(Vector3 point, float range) const { return Distance(point, position) < range; }
    bool IsPointInArea(Vector3 point) const;

    // Where the area's flock gathers. Reading it counts towards its next update.
    Vector3 FlockingPoint();
    bool IsFlockingPointFixed() const { return isFlockingPointFixed; }
    void SetIsFlockingPointFixed(bool isFixed) { isFlockingPointFixed = isFixed; }

    bool IsWithSpecialCreatures() const { return isWithSpecialCreatures; }
    void SetIsWithSpecialCreatures(bool isChosen) { isWithSpecialCreatures = isChosen; }
    void TryAddSpecialCreature();

    const Enemies& Creatures() const { return creatures; }
    const Enemies& Hunters() const { return hunters; }
    const Enemies& SpecialCreatures() const { return specialCreatures; }

    // These change the lists and nothing else.
    void AddNewHunter(EnemyCreature& hunter);
    void AddNewCreature(EnemyCreature& creature);
    void RemoveCreature(EnemyCreature& enemy, bool isHunter);
    void RemoveEnemyFromArea(EnemyCreature& creature);
    void RemoveSpecialEnemyFromArea(EnemyCreature& creature);

    void RemoveHunters();
    // Hands the hunters, and maybe the visible food, that have left the cell to the nearest area.
    void CheckCreaturesOnPositions(bool isWithCreatures);

private:
    void PopulateArea(bool isNeedGenerateHunters);
    void DePopulateArea(bool isNeedDestroyEnemies);
    void AddFood();
    bool AllowsHunters(Vector3 playerPosition) const;
    void TryAddHunters();
    void TryAddAdditionalCreatures();
    void RemoveAll(Enemies& enemies, bool areHunters, bool isNeedDestroy);
    void RehomeStrays(Enemies& enemies, bool isOnlyVisible);
    void TryUpdateFlockingPoint();
    void UpdateFlockingPoint();

    std::shared_ptr<const GenerationInfo> generationInfo;
    Handle<EnemySpawner> enemySpawner;
    Handle<SpawnNewCreaturesComponent> spawnNewCreaturesComponent;
    Vector2Int cellPosition;
    Vector3 position;

    Enemies creatures;
    Enemies hunters;
    Enemies specialCreatures;
    Vector3 flockingPoint;
    int flockingPointUsed = 0;
    bool isActive = false;
    bool isFlockingPointFixed = false;
    bool isWithSpecialCreatures = false;
};

}  // namespace game
