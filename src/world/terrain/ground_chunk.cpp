/*
 * Brings a tile's enemies, controllers and physics objects into the state a level needs each time
 * the tile is laid, and takes the enemies out again before it is pooled. OnCreate() sorts the
 * enemies found on the tile into an ordinary and a bonus set, and Initialize() puts one set into
 * play according to isBonusLevel. Enemies generated at random points are tracked in a list of
 * their own, because they last for one laying while the placed ones stay with the tile.
 */
#include "world/terrain/ground_chunk.h"

#include "core/extensions/extensions.h"
#include "core/level/level_manager.h"
#include "core/math/weight_handler.h"
#include "core/pools/pool_manager.h"
#include "creatures/creature/creature.h"
#include "creatures/dashing/spline_impulse_movement.h"
#include "creatures/enemy/enemy_creature.h"
#include "creatures/player/player.h"
#include "engine/spline/spline.h"
#include "engine/tween/tweens.h"
#include "world/controllers/base_ground_controller.h"
#include "world/props/physics_object.h"
#include "world/spawning/enemy_spawner.h"
#include "world/terrain/fillers/cached_objects_controller.h"

namespace game {

REGISTER(GroundChunk);

namespace {

constexpr float SHRUNK_ENEMY_SCALE = 0.01f;
constexpr float BONUS_SCALE_UP_DELAY = 0.1f;

// The bound is inclusive: a chance of 30 passes for rolls up to and including 30, and 100 passes
// every time.
bool RollPercent(float chance) {
    return Random::Range(0.f, 100.f) <= chance;
}

// Callers that also destroy the enemies call this first, while the handles still lead to them.
void TakeOutOfPlay(const std::vector<Handle<EnemyCreature>>& enemies) {
    for (EnemyCreature* enemy : enemies) EnemySpawner::Instance().RemoveEnemy(enemy, false, false);
}

}  // namespace

// FindContents() has to come first, since the later steps run over the lists it fills. Both sets
// start out of sight and wait for InitializeEnemies().
void GroundChunk::OnCreate() {
    LevelManager::OnLevelEnded.Add(this, &GroundChunk::LevelManager_OnLevelEnded);
    FindContents();
    SetBonusEnemyTemplatesToMultiplyEnemyCreature();
    for (EnemyCreature* enemy : placedEnemies) enemy->ToggleRenderers(false);
    for (EnemyCreature* enemy : bonusLevelEnemies) enemy->DisableEnemy();
}

// Sees only what is on the tile at creation. Objects made later by fillers get into these lists
// through the tile's accessors.
void GroundChunk::FindContents() {
    Extensions::AddRange(groundControllers, Owner().GetComponentsInChildren<BaseGroundController>(Include::Inactive));
    Extensions::AddRange(cachedObjectsControllers,
                         Owner().GetComponentsInChildren<CachedObjectsController>(Include::Inactive));
    Extensions::AddRange(physicsObjects, Owner().GetComponentsInChildren<PhysicsObject>(Include::Inactive));
    if (chestSpawnPointsContainer) Extensions::AddRange(chestSpawnPoints, chestSpawnPointsContainer->Children());
    for (EnemyCreature* enemy : Owner().GetComponentsInChildren<EnemyCreature>(Include::Inactive)) {
        // Without a bonus container every enemy counts as an ordinary placed one.
        const bool isBonus = bonusCreaturesContainer && enemy->Owner().IsSelfOrChildOf(*bonusCreaturesContainer);
        (isBonus ? bonusLevelEnemies : placedEnemies).emplace_back(enemy);
    }
}

// Writes the bonus counterpart into each variant once, so generation just picks one of two fields.
// A variant missing from the map keeps the bonus template it was authored with.
void GroundChunk::SetBonusEnemyTemplatesToMultiplyEnemyCreature() {
    for (MultiplyEnemyGenerationPoint& point : multiplyEnemyCreatureGenerationInfo.multiplyEnemyGenerationPoint) {
        for (auto& [variant, weight] : point.multiplyEnemyTemplates) {
            const auto* bonusTemplate = Extensions::ValueOrNone(enemyToBonusEnemy, variant.enemyTemplates);
            if (bonusTemplate) variant.bonusLevelEnemyTemplates = *bonusTemplate;
        }
    }
}

void GroundChunk::RunFillers() {
    // The flag is set before the fillers run, so further calls return at once. The terrain
    // generator relies on this when it runs the fillers ahead of Initialize().
    if (std::exchange(cachedObjectCreated, true)) return;
    for (CachedObjectsController* filler : cachedObjectsControllers) filler->Initialize();
}

void GroundChunk::Initialize(Player* levelPlayer, std::shared_ptr<GenerationInfo> info, float width, bool isBonus,
                             Vector2Int position, bool forceInitialize) {
    // Fillers may add enemies and controllers, so they run before the steps that go through those
    // lists.
    RunFillers();
    RemoveGeneratedEnemies();
    // Forcing makes InitializeEnemies() take the unused set out of play again, even if that was
    // done since the last level ended.
    if (forceInitialize) enemiesInitialized = false;
    player = levelPlayer;
    generationInfo = std::move(info);
    chunkWidth = width;
    isBonusLevel = isBonus;
    positionInWorld = position;

    InitializeEnemies(true);
    InitializeControllers();
    // SetPosition() made this check before the player and the generation info of this laying were
    // known, so it is repeated with the new values.
    TryRemoveEnemiesNearPlayer();
}

void GroundChunk::SetPosition(Vector3 position, float angle) {
    Owner().SetPositionAndRotation(position, FromEuler(UP * angle));
    isPlaced = true;
    TryRemoveEnemiesNearPlayer();
}

void GroundChunk::Release() {
    // Stops a delayed scale-up or a running scaling first, so that neither touches the enemies of
    // a tile that is already parked.
    Tweens::Kill(this);
    RemoveGeneratedEnemies();
    RemoveDroppedFood();
    TakeOutOfPlay(isBonusLevel ? bonusLevelEnemies : placedEnemies);
}

// What its trees and fields have dropped, eaten or not, would otherwise travel with the tile and pile up.
void GroundChunk::RemoveDroppedFood() {
    Enemies drops;
    for (EnemyCreature* enemy : Owner().GetComponentsInChildren<EnemyCreature>(Include::Inactive)) {
        if (enemy->IsPregenerated()) drops.emplace_back(enemy);
    }
    // PutIntoPlay() puts the pregenerated mark on the tile's own enemies too. Without these two
    // removals they would be destroyed along with the drops.
    Extensions::RemoveSequence(drops, placedEnemies);
    Extensions::RemoveSequence(drops, bonusLevelEnemies);
    TakeOutOfPlay(drops);
    Extensions::DestroyAllFromScene(drops);
}

void GroundChunk::InitializeControllers() {
    // Handles to controllers that no longer exist are dropped here; between layings UpdateGround()
    // merely skips them.
    std::erase(groundControllers, nullptr);
    for (BaseGroundController* controller : groundControllers) controller->Initialize(*player);
}

void GroundChunk::UpdateGround(Vector3 playerPosition) {
    for (BaseGroundController* controller : groundControllers) {
        if (controller) controller->UpdateController(playerPosition);
    }
}

void GroundChunk::EnableGroundPhysics(bool isPhysicsEnabled) {
    for (PhysicsObject* object : physicsObjects) {
        if (object) object->SetPhysical(isPhysicsEnabled);
    }
}

void GroundChunk::InitializeEnemies(bool isNeedScaleUp) {
    std::erase(placedEnemies, nullptr);
    std::erase(bonusLevelEnemies, nullptr);
    // Taking the other set out of play is needed once after creation, after a level's end, or when
    // forced. A tile laid again within the same level skips it.
    if (!std::exchange(enemiesInitialized, true)) TakeOutOfPlay(isBonusLevel ? placedEnemies : bonusLevelEnemies);

    const bool hasFoodForPlaces = generationInfo->canGeneratedOnPregeneratedPlaces && generationInfo->enemyTemplate;
    if (!isBonusLevel && isNeedGenerateEnemyCreature && hasFoodForPlaces) GenerateRandomObjects();
    if (isNeedGenerateMultiplyEnemyCreature) MultiplyGenerateRandomObjects();

    // The whole set is sent home and disabled before any of it is enabled. Generated enemies join
    // only the second loop, as they have just been put in their places.
    for (EnemyCreature* enemy : isBonusLevel ? bonusLevelEnemies : placedEnemies) SendHome(*enemy);
    for (EnemyCreature* enemy : WithGenerated(isBonusLevel ? bonusLevelEnemies : placedEnemies)) PutIntoPlay(*enemy);
    if (isBonusLevel && isNeedScaleUp) Tweens::After(this, BONUS_SCALE_UP_DELAY, [this] { ScaleUpEnemies(); });
}

// A placed enemy may have wandered off since the tile was last laid.
void GroundChunk::SendHome(EnemyCreature& enemy) {
    // The first call stores the current local position, and later calls return the stored one. An
    // enemy first met at (3, 0, 2) goes back there even if it now stands at (7, 0, 5). Being
    // local, the home holds wherever the tile is laid.
    const Vector3 home = homePositions.try_emplace(enemy, enemy.Owner().LocalPosition()).first->second;
    enemy.DisableEnemy();
    enemy.Owner().SetLocalPosition(home);
}

void GroundChunk::PutIntoPlay(EnemyCreature& enemy) {
    // Bonus enemies are shrunk before they are enabled, so they don't appear at full size ahead of
    // the delayed ScaleUpEnemies().
    if (isBonusLevel) enemy.Owner().SetLocalScale(Vector3(SHRUNK_ENEMY_SCALE));
    enemy.ToggleRenderers(false);
    enemy.EnableEnemy(false);
    enemy.GetCreature().InitializePositionAndForwardRotation();
    enemy.SetIsPregenerated(true);
    EnemySpawner::Instance().RegisterExtraEnemy(&enemy);
}

void GroundChunk::GenerateRandomObjects() {
    if (!RollPercent(enemyCreatureGenerationInfo.chanceToGenerate)) return;
    // Works on a copy, because each place used is erased so that no place is picked twice. With 3
    // places and a wanted number of 5, the loop ends after 3 enemies.
    std::vector<RandomPlaceInfo> places = enemyCreatureGenerationInfo.randomPlaceInfos;
    for (int i = 0; i < enemyCreatureGenerationInfo.numberOfRandomObject && !places.empty(); ++i) {
        const RandomPlaceInfo* picked = WeightHandler::GetRandomEntry(places);
        Generate(*generationInfo->enemyTemplate, Owner(), *picked->place);
        // The picked entry points into the vector, so its offset gives the index to erase. It is
        // invalid afterwards, which is why the enemy is generated first.
        places.erase(places.begin() + (picked - places.data()));
    }
}

// Each point rolls its own chance and yields at most one enemy, of a variant drawn by weight.
void GroundChunk::MultiplyGenerateRandomObjects() {
    for (const MultiplyEnemyGenerationPoint& point : multiplyEnemyCreatureGenerationInfo.multiplyEnemyGenerationPoint) {
        if (!RollPercent(point.chanceToGenerate)) continue;
        const MultiplyEnemyTemplateVariants variant = WeightHandler::GetRandom(point.multiplyEnemyTemplates);
        EnemyCreature* enemyTemplate = isBonusLevel ? variant.bonusLevelEnemyTemplates : variant.enemyTemplates;
        // A variant without a template for this kind of level leaves its point empty.
        if (!enemyTemplate) continue;

        EnemyCreature& enemy = Generate(*enemyTemplate, *point.point, *point.point);
        auto* splineMover = dynamic_cast<SplineImpulseMovement*>(&enemy.GetCreature());
        // The mover gets its spline before the enemy is initialised.
        if (splineMover && variant.splineComputer) splineMover->SetSpline(variant.splineComputer);
        enemy.Initialize(player->GetCreature(), nullptr, 0.f, false, nullptr);
    }
}

EnemyCreature& GroundChunk::Generate(EnemyCreature& enemyTemplate, SceneObject& parent, const SceneObject& place) {
    EnemyCreature& enemy = PoolManager::Instance().GetObject(Handle(&enemyTemplate), &parent, place.Position());
    enemy.Owner().SetRotation(place.Rotation());
    // An instance from the pool may still have the shrunken scale of a bonus level, so the
    // template's scale is restored.
    enemy.Owner().SetLocalScale(enemyTemplate.Owner().LocalScale());
    enemy.SetPoolId(enemyTemplate);
    generatedPlacedEnemies.emplace_back(enemy);
    return enemy;
}

void GroundChunk::RemoveGeneratedEnemies() {
    TakeOutOfPlay(generatedPlacedEnemies);
    Extensions::DestroyAllFromScene(generatedPlacedEnemies);
}

void GroundChunk::TryRemoveEnemiesNearPlayer() {
    if (!isPlaced || !player || generationInfo->isNeedShowEnemiesNearPlayer) return;
    const Vector3 away = player->Owner().Position() - Owner().Position();
    // Compares the larger of the two axis distances, which describes the square of the tile. With
    // a width of 40, a player at (15, -19) from the centre gives 19, below 20, and the generated
    // enemies go; at (21, 0) they stay. Placed enemies are not affected.
    if (std::max(std::abs(away.x), std::abs(away.z)) < chunkWidth / 2.f) RemoveGeneratedEnemies();
}

void GroundChunk::ReplaceEnemyCreatures(bool isReplaceOnBonusCreatures) {
    if (isReplaceOnBonusCreatures == isBonusLevel) return;
    isBonusLevel = true;
    ScaleDownEnemies([this] {
        RemoveGeneratedEnemies();
        // Makes InitializeEnemies() take the ordinary set out of play, now that isBonusLevel is
        // true.
        enemiesInitialized = false;
        InitializeEnemies(true);
    });
}

// Takes the list by value, so joining the generated enemies and dropping lost ones leaves the
// tile's own lists as they were.
GroundChunk::Enemies GroundChunk::WithGenerated(Enemies enemies) const {
    Extensions::AddRange(enemies, generatedPlacedEnemies);
    std::erase(enemies, nullptr);
    return enemies;
}

// Enemies out of view jump straight to full size, and only those in view are animated. When none
// is in view, no tween is started.
void GroundChunk::ScaleUpEnemies() {
    Enemies seen;
    for (EnemyCreature* enemy : WithGenerated(isBonusLevel ? bonusLevelEnemies : placedEnemies)) {
        const bool isSeen = enemy->GetCreature().IsVisible();
        enemy->Owner().SetLocalScale(Vector3(isSeen ? SHRUNK_ENEMY_SCALE : 1.f));
        if (isSeen) seen.emplace_back(enemy);
    }
    if (!seen.empty()) ScaleEnemies(seen, 1.f);
}

void GroundChunk::ScaleDownEnemies(Action callback) {
    Enemies seen;
    // Names the ordinary set outright, because the caller has already switched isBonusLevel.
    for (EnemyCreature* enemy : WithGenerated(placedEnemies)) {
        if (enemy->GetCreature().IsVisible()) {
            seen.emplace_back(enemy);
        } else {
            enemy->DisableEnemy();
        }
        enemy->ToggleColliders(false);
    }
    // The tween runs even when no enemy is in view, since its completion is what calls the
    // callback.
    ScaleEnemies(seen, SHRUNK_ENEMY_SCALE).OnComplete([seen, callback = std::move(callback)] {
        callback();
        for (EnemyCreature* enemy : seen) {
            // The callback may have destroyed some of these enemies, so each handle is checked.
            if (enemy) enemy->DisableEnemy();
        }
    });
}

// One tween from 0 to 1 drives all the enemies, each from its own starting scale: from 0.01 to 1,
// halfway gives 0.505. An enemy may vanish while it runs, so handles are checked at every step.
Tween GroundChunk::ScaleEnemies(const Enemies& enemies, float endScale) {
    std::vector<std::pair<Handle<SceneObject>, Vector3>> starts;
    for (EnemyCreature* enemy : enemies) starts.emplace_back(enemy->Owner(), enemy->Owner().LocalScale());
    const auto apply = [starts, endScale](float progress) {
        for (const auto& [object, start] : starts) {
            if (object) object->SetLocalScale(Lerp(start, Vector3(endScale), progress));
        }
    };
    return scaleAnimatioinInfo.Setup(Tweens::Value(this, 0.f, 1.f, scaleAnimatioinInfo.duration, apply), this);
}

void GroundChunk::DisableSplinesForMultiplyEnemies() {
    for (const MultiplyEnemyGenerationPoint& point : multiplyEnemyCreatureGenerationInfo.multiplyEnemyGenerationPoint) {
        for (const auto& [variant, weight] : point.multiplyEnemyTemplates) {
            if (variant.splineComputer) variant.splineComputer->Owner().SetActive(false);
        }
    }
}

// Covers what generation dereferences or draws from without a check. An empty template within a
// variant is allowed, because generation skips it.
void GroundChunk::Validate(Faults& faults) const {
    for (const RandomPlaceInfo& info : enemyCreatureGenerationInfo.randomPlaceInfos) {
        faults.Require(static_cast<bool>(info.place), "each of randomPlaceInfos needs a place");
    }
    for (const MultiplyEnemyGenerationPoint& point : multiplyEnemyCreatureGenerationInfo.multiplyEnemyGenerationPoint) {
        faults.Require(point.point && !point.multiplyEnemyTemplates.empty(),
                       "each generation point needs a point and an enemy");
    }
}

}  // namespace game
