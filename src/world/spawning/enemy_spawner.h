#pragma once

#include <unordered_map>

#include "core/game.h"
#include "core/math/min_max_value.h"
#include "core/singletons/singleton.h"
#include "world/spawning/enemy_array_map.h"

namespace game {

class Creature;
class CreatureChunk;
class IPlayerDamageObject;
class MissionComponent;
class OnBonusLevelComponent;
class SpawnDifferentCreatureChunkComponent;
struct Mission;

// Keeps the level populated: a window of spawn areas follows the player over an endless grid. Every enemy in play,
// whoever made it, is registered here, and is ticked by the spawner alone.
class EnemySpawner : public Singleton<EnemySpawner> {
public:
    using Enemies = SpawnArea::Enemies;

    static constexpr int MAX_SIZE = 100;
    static constexpr float OUT_OF_SCREEN_COEFFICIENT = 1.7f;
    static constexpr float MAX_NAVMESH_SAMPLE_POSITION_RADIUS = 1.f;
    static constexpr float MAX_MAGNITUDE_IN_SQUARE_1_X_1 = 1.5f;
    static constexpr int ENEMY_CREATURE_DEATH_EFFECT_POOL_COUNT = 20;

    static inline Event<EnemyCreature&, IPlayerDamageObject&> OnEnemyCollision;
    static inline Event<EnemyCreature&> OnEnemyCollisionExit;
    static inline Event<> NoEnemiesOnScene;  // after every removal that leaves no hunter
    static inline Event<Vector3> OnSpecialCreatureEaten;

    // Once a level, after the terrain. Without `info` the authored default is used.
    void Initialize(Creature& levelPlayer, float fishFoodSpeedAnimationValue, CreatureChunk& creatureChunk,
                    std::shared_ptr<GenerationInfo> info, OnReplyComponent* replyComponent,
                    OnBonusLevelComponent* bonusLevelComponent);
    // A respawn calls the first, moves the player, and calls the second.
    void ToggleOffAllAreas();
    void ForceUpdate() { UpdateMap(false); }
    // Hides everything and rests while another room covers the level.
    void TempChangeEnabledState(bool isEnabled);

    // These ignore none.
    void RegisterExtraEnemy(EnemyCreature* enemy);
    // With neither flag the enemy stays where it is, switched off.
    void RemoveEnemy(EnemyCreature* enemy, bool isHunter, bool isNeedStoreInPool, bool isNeedDestroy = false);
    void RemoveSpecialEnemy(EnemyCreature* specialEnemy);
    // The registered enemy whose main collider this is.
    EnemyCreature* TryGetEnemy(Collider& other) const;

    // For EnemyCreature.
    void Enemy_OnCollision(EnemyCreature& sender, IPlayerDamageObject& playerDamageObject);
    void Enemy_OnCollisionExit(EnemyCreature& sender);
    void Enemy_OnNeedRemove(EnemyCreature& enemy, bool isHunter, bool isPregenerated);
    void SpecialEnemy_OnNeedRemove(EnemyCreature& enemy);

    // For the areas, which list what they are given.
    EnemyCreature& AddFood(Vector3 position, SpawnArea& area);
    EnemyCreature& AddNewCreatureOnPoint(Vector3 position, SpawnArea& area, EnemyCreature& enemyTemplate);
    EnemyCreature* TryAddHunter(Vector3 position, SpawnArea& area);
    EnemyCreature* TryAddSpecialCreature(Vector3 position, SpawnArea& area);
    // Moves the creature into the lists of the nearest area.
    void FindSpawnAreaForCreature(EnemyCreature& creature);

    Enemies AllFoodsOnScene() const;
    const Enemies& AllHuntersOnSceneNotCleaned() const { return allHuntersOnSceneNotCleaned; }
    const Enemies& AllSpecialCreaturesOnSceneNotCleaned() const { return allSpecialCreaturesOnSceneNotCleaned; }
    const std::vector<Handle<SpawnArea>>& CurrentAreas() const { return currentAreas; }
    Vector2Int PlayerPosition() const;  // as a cell
    Vector3 ChasedPosition() const;

    void SetDensity_Debug(float density);  // percent
    void SetSizeOfGrid_Debug(float sizeOfGrid);
    void Reparent();

    void Validate(Faults& faults) const override;

private:
    // What the running mission asks for. Distances are in cells.
    struct SpecialCreatureOrder {
        Handle<EnemyCreature> specialEnemyCreature;
        float specialEnemySpawnChance = 0.f;
        int spawnRangeInAreas = 0;
        int maxSpecialCreatureOnScene = 0;
        int distanceForRegenerate = 0;
        Vector2Int centerOfSpecialCreaturesSquare;
    };

    void OnCreate() override;
    void OnUpdate() override;
    void LevelManager_OnLevelEnded();
    void Level_OnDestroyingPlayer();

    void SetupChunkComponents(const OnBonusLevelComponent* bonusLevelComponent);
    void SetupFoodPools();
    void SetupHunterPools();
    void SetupCreatureMigration();
    bool IsBonusChunk() const;

    void DisableAreas(Vector2Int playerCell);
    void DestroyAllAreas();
    void UpdateMap(bool isFirstGeneration);
    SpawnArea& CreateArea(Vector2Int cell, bool isPlain, SpawnNewCreaturesComponent* extras, bool withHunters);
    void TryCutHunters(SpawnArea& area) const;

    EnemyCreature& TakeFromPool(EnemyCreature& enemyTemplate, Vector3 position);
    void AddEnemy(EnemyCreature& enemy, SpawnArea& area, float speedAnimationValue, Material* material = nullptr);
    Material* PickMaterial(EnemyCreature& foodTemplate) const;
    void TryVaryScale(EnemyCreature& enemy) const;
    void DisableEnemy(EnemyCreature& enemy);
    void TickEnemies();
    Enemies AllGridCreatures() const;

    void MissionManager_OnNeedSpawnCreature(const Mission& mission);
    void EnableSpecialCreaturesAroundPlayer();
    void TryRegenerateSpecials(Vector2Int cell);
    void CompleteSpecialCreatureMission(Vector3 eatenAt);
    void HideSpecialEnemies();
    void ClearSpecials();

    GenerationInfo defaultGenerationInfo;
    float durationOfMovementToArea = 0.f;  // seconds that food takes to walk in around a carried-over player
    MinMaxValue speedOfMovementToArea;
    bool isHidingCreaturesOnCreate = false;  // the occlusion field then shows them

    Handle<Creature> player;
    Handle<CreatureChunk> chunk;
    Handle<MissionComponent> missionComponent;
    Handle<SpawnDifferentCreatureChunkComponent> spawnDifferentCreatureChunkComponent;
    std::shared_ptr<GenerationInfo> generationInfo;
    float currentFishFoodSpeedAnimationValue = 0.f;
    Enemies creatureTemplatesToSpawnInPool;
    std::map<Handle<EnemyCreature>, WeightedMaterials> additionalCreatureTemplateMaterials;
    std::vector<HunterChanceSpawn> huntersTemplates;
    bool isActive = false;

    EnemyArrayMap areas{MAX_SIZE};
    std::vector<Handle<SpawnArea>> currentAreas;
    Vector2Int previousPosition;

    std::unordered_map<Handle<Collider>, Handle<EnemyCreature>> allCreaturesByColliderOnScene;
    Enemies updateEnemies;  // a removed enemy leaves a gap, which the next tick closes
    Enemies allHuntersOnSceneNotCleaned;
    Enemies allSpecialCreaturesOnSceneNotCleaned;
    bool hasSpecialEnemy = false;
    SpecialCreatureOrder order;

    AUTHORED(EnemySpawner, Component, defaultGenerationInfo, durationOfMovementToArea, speedOfMovementToArea,
             isHidingCreaturesOnCreate);
};

}  // namespace game
