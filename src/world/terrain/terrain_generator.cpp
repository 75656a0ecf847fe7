/*
 * Keeps a window of ground tiles laid around the player, and reuses tiles through one pool for
 * each template. Initialize() settles the level's settings, decides how much of the earlier ground
 * may stay and lays the first window; OnUpdate() then moves the window as the player walks. A laid
 * tile is held both in the grid, chunks, and in the list, existedChunks. SpawnChunk() enters it in
 * both and RemoveChunk() takes it out of both, so tiles have to come and go through these two.
 */
#include "world/terrain/terrain_generator.h"

#include "core/config/ab_test_controller.h"
#include "core/diagnostics/custom_debug.h"
#include "core/extensions/extensions.h"
#include "core/level/level.h"
#include "core/loading/template_loader.h"
#include "core/modes/bonus/bonus_level_controller.h"
#include "creatures/player/player.h"
#include "engine/navigation/navigation.h"
#include "engine/navigation/navigation_surface.h"
#include "meta/evolution/replay/need_replay_with_select_window.h"
#include "world/chunks/components/on_bonus_level_component.h"
#include "world/chunks/components/on_reply_component.h"
#include "world/chunks/components/terrain_generation_component.h"
#include "world/terrain/ground_chunk.h"

namespace game {

REGISTER(TerrainGenerator);

namespace {

constexpr float EMPTY_POINT_SEARCH_RADIUS = 10.f;

SceneObject& LoadTile(const std::string& path) {
    const GroundChunk* tile = TemplateLoader::LoadObject<GroundChunk>(path);
    if (!tile) Fail("no ground tile at \"" + path + "\"");
    return tile->Owner();
}

// Gives null unless the component asks for the terrain to be rewritten. Initialize() also takes a
// result as the sign that bonus terrain is in use.
TerrainGenerationComponent* BonusTerrainOf(const OnBonusLevelComponent* bonus) {
    return bonus && bonus->isRewriteTerrainComponent ? bonus->terrainGenerationComponent.Get() : nullptr;
}

bool IsAfterNewBonusLevel() {
    return AbTestController::IsNewBonusLevelAvailable() &&
           BonusLevelController::Instance().PreviousChunkType() == ChunkType::Bonus;
}

}  // namespace

void TerrainGenerator::OnCreate() {
    NeedReplayWithSelectWindow::OnReply.Add(this, &TerrainGenerator::NeedReplayWithSelectWindow_OnReply);
    Level::OnDestroyingPlayer.Add(this, &TerrainGenerator::Level_OnDestroyingPlayer);
    BonusLevelController::OnFeverModeStart.Add(this, &TerrainGenerator::BonusLevelController_OnFeverModeStart);
}

void TerrainGenerator::Initialize(Player& player, EvolutionState evolutionState,
                                  TerrainGenerationComponent* terrainComponent, std::shared_ptr<GenerationInfo> info,
                                  OnReplyComponent* replyComponent, OnBonusLevelComponent* onBonusLevelComponent,
                                  bool isNeedResetChunksAround, bool isNeedSoftResetChunksAround) {
    currentPlayer = player;
    // Needed before any tile is removed, because the parking place is reckoned from the player.
    playerTransform = player.Owner();
    generationInfo = std::move(info);
    isBonusLevel = BonusLevelController::IsBonusLevelAfterLevelEnd();
    ClearPregenerated();

    // Copied before ApplySettings() overwrites it, to tell below whether the laid tiles still fit.
    const TerrainChunksInfo previousMap = terrainChunksInfo;
    TerrainGenerationComponent* bonusTerrain = BonusTerrainOf(onBonusLevelComponent);
    isNeedResetChunks = isNeedResetChunksAround || bonusTerrain || IsAfterNewBonusLevel();
    ApplySettings(bonusTerrain ? bonusTerrain : terrainComponent);
    if (replyComponent) ApplyReplayTiles(*replyComponent, bonusTerrain != nullptr);

    // An unchanged map keeps its tiles and pools. Otherwise a new evolution state, a reset or
    // another width destroys everything: cell (2, 0) lies at 80 with a width of 40 but at 100 with
    // 50, so old tiles would be out of place. In the remaining case the laid tiles stay and just
    // the pools change.
    if (!bonusTerrain && previousMap.Equals(terrainChunksInfo)) {
        CustomDebug::Log("Previous and next level have the same map");
    } else if (evolutionState != currentEvolutionState || isNeedResetChunks ||
               previousMap.chunkWidth != terrainChunksInfo.chunkWidth) {
        DestroyAllChunks();
        RebuildPools();
    } else {
        CustomDebug::Log("Previous and next level have the same evolution state");
        RebuildPools();
    }
    currentEvolutionState = evolutionState;
    // Even when the map is unchanged, a reset takes away all tiles but the one under the player,
    // and LayFirstWindow() fills the gaps.
    if (std::exchange(isNeedResetChunks, false) || isNeedSoftResetChunksAround) ResetChunksAroundPlayer();

    LayFirstWindow();
    isActive = true;
}

void TerrainGenerator::LayFirstWindow() {
    // Starts from the cell the player stands in, even if the window leans forward. The next update
    // moves it when the generation cell differs.
    previousPlayerChunkIndexForGeneration = CurrentPlayerChunkIndex();
    DisableChunksOutOfView(previousPlayerChunkIndexForGeneration);
    // Pre-placed tiles come before the random ones, which then find those cells taken. Neither
    // kind is initialised yet.
    CreatePregeneratedChunks(false);
    CreateChunksAroundPlayer(previousPlayerChunkIndexForGeneration, false);
    // Fillers make obstacles, so they run before the navigation mesh is built; enemies need the mesh, so they follow.
    for (const ChunkGroundObject& tile : existedChunks) {
        // Tiles kept from before may have been hidden by OptimizeGroundChunksByView().
        tile.groundChunk->EnableGroundRenderer(true);
        tile.groundChunk->RunFillers();
    }
    if (IsBuildingNavMesh()) navMeshSurface->Build(playerTransform->Position());
    // Forced, so that tiles kept from the previous level also choose anew between their ordinary
    // and bonus enemies.
    for (const ChunkGroundObject& tile : existedChunks) InitializeChunk(*tile.groundChunk, true);
    SwitchGroundPhysics();
}

void TerrainGenerator::ApplySettings(TerrainGenerationComponent* component) {
    terrainGenerationComponent = component;
    // Every level starts again from the defaults, so no override of an earlier level lingers. Each
    // of the three overrides has its own switch.
    terrainGenerationInfo = defaultGenerationInfo;
    terrainChunksInfo = defaultChunksInfo;
    amountOfPregeneratedChunksInPool = defaultAmountOfPregeneratedChunksInPool;
    if (!component) return;
    if (component->isOverridingTerrainGenerationInfo) terrainGenerationInfo = component->terrainGenerationInfo;
    if (component->isOverridingTerrainChunksInfo) terrainChunksInfo = component->terrainChunksInfo;
    if (component->isNeedOverrideAmountChunksInPool) amountOfPregeneratedChunksInPool = component->amountChunksInPool;
}

void TerrainGenerator::ApplyReplayTiles(const OnReplyComponent& replyComponent, bool isBonusTerrain) {
    const bool isBonusSet = isBonusTerrain && AbTestController::IsNewBonusLevelAvailable();
    const auto& paths = isBonusSet ? replyComponent.bonusTerrainChunkPaths : replyComponent.terrainChunkPaths;
    // An empty replay list leaves the level's own paths in place.
    if (!paths.empty()) terrainChunksInfo.terrainChunkPaths = paths;
}

template <class Predicate>
void TerrainGenerator::RemoveChunksIf(const Predicate& isUnwanted) {
    // Runs backwards because RemoveChunk() erases from this list: an erasure shifts only entries
    // that have been visited. Three tiles are visited as 2, 1, 0, and an empty list ends the loop
    // at once.
    for (size_t i = existedChunks.size(); i-- > 0;) {
        const Vector2Int position = existedChunks[i].groundChunk->PositionInWorld();
        if (isUnwanted(position)) RemoveChunk(position);
    }
}

void TerrainGenerator::DestroyAllChunks() {
    // The pools go first, so that RemoveChunk() finds none for the laid tiles and destroys them
    // instead of storing them.
    DestroyPools();
    ToggleOffAll();
}

void TerrainGenerator::DestroyPools() {
    for (TilePool& tiles : templatesToPool) tiles.pool.Destroy();
    templatesToPool.clear();
}

// Laid tiles are left alone. When one is removed later, it goes to the new pool of its template,
// or is destroyed if that template is no longer in the list.
void TerrainGenerator::RebuildPools() {
    DestroyPools();
    for (const std::string& path : terrainChunksInfo.terrainChunkPaths) {
        SceneObject& tileTemplate = LoadTile(path);
        // Two paths that lead to the same template share one pool.
        if (FindPool(tileTemplate)) continue;
        SimplePool<SceneObject> pool(tileTemplate, 0, nullptr, false);
        for (int i = 0; i < amountOfPregeneratedChunksInPool; ++i) {
            // Spare tiles are made at the parking place, away from the ground in use.
            pool.StoreObject(&Instantiate(tileTemplate, ParkingPlace(), NO_ROTATION));
        }
        templatesToPool.push_back({tileTemplate, std::move(pool)});
    }
}

TerrainGenerator::TilePool* TerrainGenerator::FindPool(Handle<SceneObject> tileTemplate) {
    const auto found = std::ranges::find(templatesToPool, tileTemplate, &TilePool::tileTemplate);
    return found == templatesToPool.end() ? nullptr : &*found;
}

void TerrainGenerator::ResetChunksAroundPlayer() {
    RemoveChunksIf([own = CurrentPlayerChunkIndex()](Vector2Int position) { return position != own; });
}

void TerrainGenerator::ToggleOffAll() {
    RemoveChunksIf([](Vector2Int) { return true; });
}

// The loop ends because RemoveChunk() takes each tile out of the list. This needs the grid to hold
// every such tile under its own PositionInWorld().
void TerrainGenerator::ClearPregenerated() {
    while (!pregeneratedGroundChunks.empty()) RemoveChunk(pregeneratedGroundChunks.back()->PositionInWorld());
    keptPositions.clear();
}

void TerrainGenerator::ForceUpdateMap() {
    CreatePregeneratedChunks(true);
    MoveWindow(GetGenerationPositionInChunk(playerTransform->Position()));
    SwitchGroundPhysics();
}

void TerrainGenerator::OnUpdate() {
    if (!isActive) return;
    const Vector3 head = currentPlayer->HeadPosition();
    // Goes by index and reads the size anew each time, so the loop itself stays valid if an update
    // changes the list.
    for (size_t i = 0; i < existedChunks.size(); ++i) existedChunks[i].groundChunk->UpdateGround(head);

    if (terrainGenerationComponent && terrainGenerationComponent->isOptimizeDisableChunks) OptimizeGroundChunksByView();
    // Two cells are followed separately. The generation cell moves the window, while the cell the
    // player stands in decides which tile has physics; with a forward-leaning window they change
    // at different moments.
    const Vector2Int center = GetGenerationPositionInChunk(playerTransform->Position());
    if (center != previousPlayerChunkIndexForGeneration) MoveWindow(center);
    if (CurrentPlayerChunkIndex() != previousPlayerChunkIndex) SwitchGroundPhysics();
}

void TerrainGenerator::MoveWindow(Vector2Int center) {
    previousPlayerChunkIndexForGeneration = center;
    // Clearing comes first, so that the tiles just given up are back in their pools when the new
    // cells are filled.
    DisableChunksOutOfView(center);
    CreateChunksAroundPlayer(center, true);
    if (IsBuildingNavMesh()) navMeshSurface->Update(playerTransform->Position());
}

void TerrainGenerator::DisableChunksOutOfView(Vector2Int center) {
    RemoveChunksIf([this, window = terrainGenerationInfo.WindowAround(center)](Vector2Int position) {
        return !window.Contains(position) && std::ranges::find(keptPositions, position) == keptPositions.end();
    });
}

void TerrainGenerator::CreateChunksAroundPlayer(Vector2Int center, bool isNeedInitialize) {
    terrainGenerationInfo.WindowAround(center).ForEach([&](Vector2Int position) {
        // A grid entry without a tile counts as a free cell, and cells already laid are left as
        // they are.
        if (chunks[position].groundChunk) return;
        // Quarter turns only, so a square tile still covers exactly its cell.
        const float yaw = 90.f * static_cast<float>(Random::Range(0, 4));
        TilePool& tiles = PickPool();
        SpawnChunk({tiles.pool.GetObject(&Owner()), tiles.tileTemplate}, position, yaw, isNeedInitialize);
    });
}

// Prefers the kinds of tile that need no new instance.
TerrainGenerator::TilePool& TerrainGenerator::PickPool() {
    const auto hasSpare = [](const TilePool& tiles) { return tiles.pool.PoolObjectsCount() > 0; };
    const int spares = static_cast<int>(std::ranges::count_if(templatesToPool, hasSpare));
    // With no spare anywhere, any kind may be drawn. If there are no pools at all, at() throws.
    if (spares == 0) return templatesToPool.at(Random::Range(0, static_cast<int>(templatesToPool.size())));
    // The how-manieth of those with spares, without a list of them: tiles come and go while the player walks.
    for (int pick = Random::Range(0, spares); TilePool & tiles : templatesToPool) {
        // The countdown moves only for pools with a spare. If pools 0, 2 and 3 have one and pick
        // is 1, pool 0 lowers it to 0, pool 1 is passed over and pool 2 is returned.
        if (hasSpare(tiles) && pick-- == 0) return tiles;
    }
    return templatesToPool.front();
}

void TerrainGenerator::CreatePregeneratedChunks(bool isNeedInitialize) {
    // Relative tiles count from the player's cell: from (3, 5), a position of (0, 2) gives (3, 7).
    const Vector2Int origin = terrainChunksInfo.isPositionAbsolute ? Vector2Int(0) : CurrentPlayerChunkIndex();
    for (const PregeneratedGroundChunk& tile : terrainChunksInfo.PregeneratedChunks()) {
        const Vector2Int position = origin + tile.position;
        SceneObject& tileTemplate = LoadTile(tile.chunkPath);
        // Whatever occupies the cell is removed first; otherwise its grid entry would be
        // overwritten while it remained in the list.
        RemoveChunk(position);
        const PooledObject instance{Instantiate(tileTemplate, &Owner()), tileTemplate};
        pregeneratedGroundChunks.emplace_back(SpawnChunk(instance, position, 0.f, isNeedInitialize));
        keptPositions.push_back(tile.position);
    }
}

GroundChunk& TerrainGenerator::SpawnChunk(const PooledObject& instance, Vector2Int position, float yaw,
                                          bool isNeedInitialize) {
    GroundChunk& chunk = *instance.sceneObject->GetComponent<GroundChunk>();
    chunk.SetPositionInWorld(position);
    // The tile is posed before it is initialised, because GroundChunk::Initialize() measures the
    // player's distance from where the tile stands.
    chunk.SetPosition(TransformPositionInChunksToWorldPosition(position), yaw);
    chunk.EnableGroundRenderer(true);
    chunks[position] = existedChunks.emplace_back(ChunkGroundObject{instance, chunk});
    if (isNeedInitialize) InitializeChunk(chunk, false);
    return chunk;
}

void TerrainGenerator::InitializeChunk(GroundChunk& chunk, bool forceInitialize) {
    const auto width = static_cast<float>(terrainChunksInfo.chunkWidth);
    chunk.Initialize(currentPlayer, generationInfo, width, isBonusLevel, chunk.PositionInWorld(), forceInitialize);
}

void TerrainGenerator::RemoveChunk(Vector2Int position) {
    // Empties the cell and keeps a copy, which is still needed after the list entry is erased. A
    // cell without a tile ends the call here.
    const ChunkGroundObject tile = std::exchange(chunks[position], {});
    if (!tile.groundChunk) return;
    std::erase_if(existedChunks, [&](const ChunkGroundObject& other) { return other.groundChunk == tile.groundChunk; });
    std::erase(pregeneratedGroundChunks, tile.groundChunk);
    // A pooled tile must not keep its physics on, nor be remembered as the one under the player.
    if (previousGroundChunk == tile.groundChunk) std::exchange(previousGroundChunk, {})->EnableGroundPhysics(false);

    // One that is destroyed is parked too: it lasts until the frame's end, and must stay out of the navigation mesh.
    SceneObject& object = *tile.pooledObject.sceneObject;
    tile.groundChunk->Release();
    object.SetPosition(ParkingPlace());
    // The template decides, not how the tile was made: a pre-placed tile whose template has a pool
    // is stored there as well.
    if (TilePool* tiles = FindPool(tile.pooledObject.templateObject)) {
        tiles->pool.StoreObject(&object);
    } else {
        Destroy(object);
    }
}

Vector3 TerrainGenerator::ParkingPlace() const {
    return playerTransform->Position() + RIGHT * FAR_AWAY_POOLED_CHUNKS;
}

void TerrainGenerator::OptimizeGroundChunksByView() {
    const Vector2Int own = CurrentPlayerChunkIndex();
    const Vector3 position = playerTransform->Position() / static_cast<float>(terrainChunksInfo.chunkWidth);
    // The player's offset from the tile's centre, in tiles. With a width of 40 and x at 92, the
    // position is 2.3 and the offset in cell 2 is 0.3.
    const Vector2 fromCenter = Vector2(position.x, position.z) - Vector2(own);

    // Begins with the player's tile and the one ahead. An offset of 0.3 against an
    // xOptimizationValue of 0.25 adds the column to the right, making four tiles. The others are
    // only deactivated and stay laid.
    GridWindow shown = GridWindow::Around(own, 0, 0, 1);
    if (-fromCenter.x > terrainGenerationComponent->xOptimizationValue) --shown.min.x;
    if (fromCenter.x > terrainGenerationComponent->xOptimizationValue) ++shown.max.x;
    if (-fromCenter.y > terrainGenerationComponent->yDownOptimizationValue) --shown.min.y;
    for (const ChunkGroundObject& tile : existedChunks) {
        tile.groundChunk->EnableGroundRenderer(shown.Contains(tile.groundChunk->PositionInWorld()));
    }
}

// Physics is on for one tile at a time, the one under the player. If the tile is the same as
// before, it is simply switched on again, which also covers physics objects added since.
void TerrainGenerator::SwitchGroundPhysics() {
    previousPlayerChunkIndex = CurrentPlayerChunkIndex();
    const Handle<GroundChunk> tile = chunks[previousPlayerChunkIndex].groundChunk;
    if (previousGroundChunk && previousGroundChunk != tile) previousGroundChunk->EnableGroundPhysics(false);
    previousGroundChunk = tile;
    if (tile) tile->EnableGroundPhysics(true);
}

void TerrainGenerator::Level_OnDestroyingPlayer() {
    // Stops OnUpdate() from using a player who is going away, until the next Initialize().
    isActive = false;
    if (navMeshSurface) navMeshSurface->Remove();
}

void TerrainGenerator::BonusLevelController_OnFeverModeStart() {
    // Tiles laid from now on take the flag when they are initialised; those already laid have to
    // swap their enemies.
    isBonusLevel = true;
    for (const ChunkGroundObject& tile : existedChunks) tile.groundChunk->ReplaceEnemyCreatures(true);
}

Vector3 TerrainGenerator::GetClosestEmptyPoint(Vector3 point) const {
    // Falls back to the given point when no mesh is built or none lies within the search radius.
    return IsBuildingNavMesh() ? Navigation::NearestPoint(point, EMPTY_POINT_SEARCH_RADIUS).value_or(point) : point;
}

Vector2Int TerrainGenerator::CurrentPlayerChunkIndex() const {
    return GetPositionInChunk(playerTransform->Position());
}

Vector2Int TerrainGenerator::GetPositionInChunk(Vector3 position) const {
    return CellAt(position, static_cast<float>(terrainChunksInfo.chunkWidth));
}

Vector2Int TerrainGenerator::GetGenerationPositionInChunk(Vector3 position, float widthCoefficient) const {
    const Vector2Int own = CurrentPlayerChunkIndex();
    if (!terrainGenerationInfo.isOptimizedGeneration) return own;

    const auto width = static_cast<float>(terrainChunksInfo.chunkWidth);
    // Just past a tile's centre the window stays, and beyond the threshold it moves one tile on.
    // With a width of 40 and a coefficient of 1, a z slightly above 80 gives 2, and one past the
    // threshold gives 3. Negative z is left out because fmod() gives a negative remainder there,
    // which would pass as being on the threshold; -50 is rounded up to -1.
    const bool isOnThreshold = position.z >= 0.f && std::fmod(position.z, width) < MIN_DISTANCE_FOR_TRIGGER_GENERATION;
    return {own.x, isOnThreshold ? FloorToInt(position.z / width) : CeilToInt(position.z / (width * widthCoefficient))};
}

Vector3 TerrainGenerator::TransformPositionInChunksToWorldPosition(Vector2 position, float widthCoefficient) const {
    // With a width of 40 and a coefficient of 1, cell (2, -1) lies at x 80 and z -40.
    const float width = static_cast<float>(terrainChunksInfo.chunkWidth) * widthCoefficient;
    return {position.x * width, TILE_HEIGHT, position.y * width};
}

float TerrainGenerator::ViewSizeInUnits() const {
    // The smaller distance is used, so the size holds in both directions. Distances of 2 and 3
    // with a width of 40 give 40 * (2 * 2 + 1) = 200.
    const int tilesToASide = std::min(terrainGenerationInfo.viewDistance.x, terrainGenerationInfo.viewDistance.y);
    return static_cast<float>(terrainChunksInfo.chunkWidth * (2 * tilesToASide + 1));
}

void TerrainGenerator::Validate(Faults& faults) const {
    faults.Require(static_cast<bool>(navMeshSurface), "navMeshSurface must be set");
    defaultGenerationInfo.Validate(faults);
    defaultChunksInfo.Validate(faults);
}

}  // namespace game
