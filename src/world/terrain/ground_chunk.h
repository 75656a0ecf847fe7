#pragma once

#include "core/game.h"
#include "interface/animation/animation_info.h"
#include "world/terrain/enemy_placements.h"

namespace game {

class BaseGroundController;
class CachedObjectsController;
class PhysicsObject;
class Player;
struct GenerationInfo;

// One tile of the endless ground, with all that stands on it. It finds its controllers, enemies, fillers, physics
// objects and key points among its objects when it is created. A tile is pooled, so it is posed and initialised again
// every time it is laid, and initialised at every level's set-up.
class GroundChunk : public Component {
public:
    // After its enemies, which it switches off as soon as it is created.
    static constexpr int CALL_ORDER = 100;

    void Initialize(Player* levelPlayer, std::shared_ptr<GenerationInfo> info, float width, bool isBonus,
                    Vector2Int position, bool forceInitialize);
    void SetPosition(Vector3 position, float angle);
    // Once in its life, with the first Initialize() at the latest.
    void RunFillers();
    // Takes its enemies out of play, before it is pooled or destroyed.
    void Release();

    void UpdateGround(Vector3 playerPosition);
    void EnableGroundPhysics(bool isPhysicsEnabled);
    // Activates or deactivates the whole tile.
    void EnableGroundRenderer(bool isShown) { Owner().SetActive(isShown); }
    void ReplaceEnemyCreatures(bool isReplaceOnBonusCreatures);
    void DisableSplinesForMultiplyEnemies();

    Vector2Int PositionInWorld() const { return positionInWorld; }
    void SetPositionInWorld(Vector2Int position) { positionInWorld = position; }
    const std::vector<Handle<SceneObject>>& KeySpawnPoints() const { return chestSpawnPoints; }
    const std::vector<Handle<CachedObjectsController>>& CachedObjectsControllers() const {
        return cachedObjectsControllers;
    }
    // Fillers add to these.
    std::vector<Handle<EnemyCreature>>& PlacedEnemies() { return placedEnemies; }
    std::vector<Handle<EnemyCreature>>& BonusLevelEnemies() { return bonusLevelEnemies; }
    std::vector<Handle<BaseGroundController>>& GroundControllers() { return groundControllers; }
    std::vector<Handle<PhysicsObject>>& PhysicsObjects() { return physicsObjects; }
    MultiplyEnemyCreatureGenerationInfo& GetMultiplyEnemyCreatureGenerationInfo() {
        return multiplyEnemyCreatureGenerationInfo;
    }

    void Validate(Faults& faults) const override;

private:
    using Enemies = std::vector<Handle<EnemyCreature>>;

    void OnCreate() override;
    void LevelManager_OnLevelEnded() { enemiesInitialized = false; }
    void FindContents();
    void SetBonusEnemyTemplatesToMultiplyEnemyCreature();

    void InitializeEnemies(bool isNeedScaleUp);
    void InitializeControllers();
    void SendHome(EnemyCreature& enemy);
    void PutIntoPlay(EnemyCreature& enemy);
    void GenerateRandomObjects();
    void MultiplyGenerateRandomObjects();
    EnemyCreature& Generate(EnemyCreature& enemyTemplate, SceneObject& parent, const SceneObject& place);
    void RemoveGeneratedEnemies();
    void RemoveDroppedFood();
    void TryRemoveEnemiesNearPlayer();

    Enemies WithGenerated(Enemies enemies) const;
    void ScaleUpEnemies();
    void ScaleDownEnemies(Action callback);
    Tween ScaleEnemies(const Enemies& enemies, float endScale);

    Handle<SceneObject> chestSpawnPointsContainer;  // its children are the places where the key may lie
    Handle<SceneObject> bonusCreaturesContainer;    // enemies under it replace the others on bonus levels
    bool isNeedGenerateEnemyCreature = false;
    EnemyCreatureGenerationInfo enemyCreatureGenerationInfo;
    bool isNeedGenerateMultiplyEnemyCreature = false;
    MultiplyEnemyCreatureGenerationInfo multiplyEnemyCreatureGenerationInfo;
    AnimationInfo scaleAnimatioinInfo;
    std::map<Handle<EnemyCreature>, Handle<EnemyCreature>> enemyToBonusEnemy;  // for the generation points

    std::vector<Handle<BaseGroundController>> groundControllers;
    std::vector<Handle<CachedObjectsController>> cachedObjectsControllers;
    std::vector<Handle<PhysicsObject>> physicsObjects;
    std::vector<Handle<SceneObject>> chestSpawnPoints;
    Enemies placedEnemies;
    Enemies bonusLevelEnemies;
    Enemies generatedPlacedEnemies;
    std::map<Handle<EnemyCreature>, Vector3> homePositions;  // local; where a placed enemy returns to

    Handle<Player> player;
    std::shared_ptr<GenerationInfo> generationInfo;
    Vector2Int positionInWorld;
    float chunkWidth = 0.f;
    bool isPlaced = false;
    bool isBonusLevel = false;
    bool cachedObjectCreated = false;
    bool enemiesInitialized = false;

    AUTHORED(GroundChunk, Component, chestSpawnPointsContainer, bonusCreaturesContainer, isNeedGenerateEnemyCreature,
             enemyCreatureGenerationInfo, isNeedGenerateMultiplyEnemyCreature, multiplyEnemyCreatureGenerationInfo,
             scaleAnimatioinInfo, enemyToBonusEnemy);
};

}  // namespace game
