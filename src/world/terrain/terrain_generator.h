#pragma once

#include "core/evolution/evolution_state.h"
#include "core/game.h"
#include "core/math/array_map.h"
#include "core/pools/simple_pool.h"
#include "core/singletons/singleton.h"
#include "world/terrain/chunk_ground_object.h"
#include "world/terrain/terrain_chunks_info.h"
#include "world/terrain/terrain_generation_info.h"

namespace engine {
class NavigationSurface;
}

namespace game {

class OnBonusLevelComponent;
class OnReplyComponent;
class Player;
class TerrainGenerationComponent;
struct GenerationInfo;

// The endless ground: keeps a window of pooled tiles around the player, and ticks them.
// Tile (x, y) has its origin at (x * width, TILE_HEIGHT, y * width), and is turned by a random quarter.
class TerrainGenerator : public Singleton<TerrainGenerator> {
public:
    static constexpr int MAX_CHUNKS = 300;
    static constexpr float FAR_AWAY_POOLED_CHUNKS = 1000.f;
    static constexpr float MIN_DISTANCE_FOR_TRIGGER_GENERATION = 0.2f;
    static constexpr float TILE_HEIGHT = -10.f;

    // Sets the ground up for a level. Tiles stay where they are when it has the same ones as the last.
    void Initialize(Player& player, EvolutionState evolutionState, TerrainGenerationComponent* terrainComponent,
                    std::shared_ptr<GenerationInfo> info, OnReplyComponent* replyComponent,
                    OnBonusLevelComponent* onBonusLevelComponent, bool isNeedResetChunksAround,
                    bool isNeedSoftResetChunksAround);

    // A respawn calls the first two, moves the player, and then calls the third.
    void ToggleOffAll();
    void ClearPregenerated();
    void ForceUpdateMap();

    // The nearest point of the navigation mesh, or the point itself when there is none near.
    Vector3 GetClosestEmptyPoint(Vector3 point) const;
    Vector2Int CurrentPlayerChunkIndex() const;
    Vector2Int GetPositionInChunk(Vector3 position) const;
    // The tile that the window is centred on for a player at the position.
    Vector2Int GetGenerationPositionInChunk(Vector3 position, float widthCoefficient = 1.f) const;
    Vector3 TransformPositionInChunksToWorldPosition(Vector2 position, float widthCoefficient = 1.f) const;
    Vector2Int PlayerMovement() const { return CurrentPlayerChunkIndex() - previousPlayerChunkIndex; }
    float ViewSizeInUnits() const;

    bool IsBuildingNavMesh() const { return terrainGenerationInfo.isBuildingNavMesh; }
    const TerrainChunksInfo& GetTerrainChunksInfo() const { return terrainChunksInfo; }
    const std::vector<Handle<GroundChunk>>& PregeneratedGroundChunks() const { return pregeneratedGroundChunks; }
    // In the order of laying.
    const std::vector<ChunkGroundObject>& ExistedChunks() const { return existedChunks; }

    void Validate(Faults& faults) const override;

private:
    struct TilePool {
        Handle<SceneObject> tileTemplate;
        SimplePool<SceneObject> pool;
    };

    void OnCreate() override;
    void OnUpdate() override;
    void Level_OnDestroyingPlayer();
    void BonusLevelController_OnFeverModeStart();
    void NeedReplayWithSelectWindow_OnReply() { isNeedResetChunks = true; }

    void ApplySettings(TerrainGenerationComponent* component);
    void ApplyReplayTiles(const OnReplyComponent& replyComponent, bool isBonusTerrain);
    void DestroyAllChunks();
    void DestroyPools();
    void RebuildPools();
    TilePool* FindPool(Handle<SceneObject> tileTemplate);
    void ResetChunksAroundPlayer();

    void LayFirstWindow();
    void MoveWindow(Vector2Int center);
    void DisableChunksOutOfView(Vector2Int center);
    void CreateChunksAroundPlayer(Vector2Int center, bool isNeedInitialize);
    void CreatePregeneratedChunks(bool isNeedInitialize);
    TilePool& PickPool();
    GroundChunk& SpawnChunk(const PooledObject& instance, Vector2Int position, float yaw, bool isNeedInitialize);
    void InitializeChunk(GroundChunk& chunk, bool forceInitialize);
    void RemoveChunk(Vector2Int position);
    template <class Predicate>
    void RemoveChunksIf(const Predicate& isUnwanted);
    Vector3 ParkingPlace() const;

    void OptimizeGroundChunksByView();
    void SwitchGroundPhysics();

    TerrainGenerationInfo defaultGenerationInfo;
    TerrainChunksInfo defaultChunksInfo;
    int defaultAmountOfPregeneratedChunksInPool = 0;
    Handle<NavigationSurface> navMeshSurface;

    Handle<Player> currentPlayer;
    Handle<SceneObject> playerTransform;
    EvolutionState currentEvolutionState = EvolutionState::None;
    std::shared_ptr<GenerationInfo> generationInfo;
    Handle<TerrainGenerationComponent> terrainGenerationComponent;
    TerrainGenerationInfo terrainGenerationInfo;
    TerrainChunksInfo terrainChunksInfo;
    int amountOfPregeneratedChunksInPool = 0;
    bool isNeedResetChunks = false;
    bool isActive = false;
    bool isBonusLevel = false;

    ArrayMap<ChunkGroundObject> chunks{MAX_CHUNKS};
    std::vector<ChunkGroundObject> existedChunks;
    std::vector<Handle<GroundChunk>> pregeneratedGroundChunks;
    std::vector<Vector2Int> keptPositions;  // as configured for the pre-placed tiles: never released
    std::vector<TilePool> templatesToPool;
    Vector2Int previousPlayerChunkIndex;
    Vector2Int previousPlayerChunkIndexForGeneration;
    Handle<GroundChunk> previousGroundChunk;  // the one tile whose physics is on

    AUTHORED(TerrainGenerator, Component, defaultGenerationInfo, defaultChunksInfo,
             defaultAmountOfPregeneratedChunksInPool, navMeshSurface);
};

}  // namespace game
