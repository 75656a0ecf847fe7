/*
 * Fills the grid cells around the player with pooled food, hunters and mission creatures, and
 * empties the cells the player leaves behind. Initialize prepares one chunk; after that OnUpdate
 * reworks the grid only when the player enters another cell, while moving enemies are ticked on
 * every active update. The methods that add creatures go through TakeFromPool and AddEnemy, and
 * those that remove single ones go through DisableEnemy. That pairing keeps the collider map, the
 * update list and the areas in agreement.
 */
#include "world/spawning/enemy_spawner.h"

#include "core/extensions/extensions.h"
#include "core/level/level.h"
#include "core/level/level_manager.h"
#include "core/level/player_position_system.h"
#include "core/math/weight_handler.h"
#include "core/modes/missions/mission_manager.h"
#include "core/pools/pool_manager.h"
#include "core/transitions/level_transition_controller.h"
#include "creatures/creature/creature.h"
#include "creatures/effects/effect_handler.h"
#include "creatures/enemy/enemy_creature.h"
#include "engine/navigation/navigation.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/tween/tweens.h"
#include "world/chunks/components/difference_creature_scale_chunk_component.h"
#include "world/chunks/components/mission_component.h"
#include "world/chunks/components/on_bonus_level_component.h"
#include "world/chunks/components/spawn_different_creature_chunk_component.h"
#include "world/chunks/components/spawn_new_creatures_component.h"
#include "world/chunks/creature_chunk.h"
#include "world/road/new_levels_ab_tests.h"

namespace game {

REGISTER(EnemySpawner);

namespace {

void CreateEnemyPool(Handle<EnemyCreature> enemyTemplate, int count) {
    PoolManager::Instance().CreateSimplePool(enemyTemplate, count, true, &EnemyCreature::DisableEnemy);
}

bool WalksOnNavMesh(const EnemyCreature& enemyTemplate) {
    return enemyTemplate.Owner().GetComponent<Creature>()->GetMovementType() == MovementType::NavMesh;
}

// None when the creature needs the navigation mesh and the point is off it.
std::optional<Vector3> FindFooting(const EnemyCreature& enemyTemplate, Vector3 point) {
    if (!WalksOnNavMesh(enemyTemplate)) return point;
    return Navigation::NearestPoint(point, EnemySpawner::MAX_NAVMESH_SAMPLE_POSITION_RADIUS);
}

void StoreInPool(EnemyCreature& enemy, bool isNeedChangeParent) {
    if (NavigationAgent* agent = enemy.GetCreature().NavMeshAgent()) agent->SetEnabled(false);
    // Without its id it cannot be stored a second time.
    const Handle<EnemyCreature> poolId = enemy.PoolId();
    // The key was copied out first because StoreObject still needs it after the field is cleared.
    enemy.SetPoolId(nullptr);
    PoolManager::Instance().StoreObject(poolId, &enemy, isNeedChangeParent);
}

}  // namespace

void EnemySpawner::OnCreate() {
    Level::OnDestroyingPlayer.Add(this, &EnemySpawner::Level_OnDestroyingPlayer);
    LevelManager::OnLevelEnded.Add(this, &EnemySpawner::LevelManager_OnLevelEnded);
    MissionManager::Instance().OnNeedSpawnCreature.Add(this, &EnemySpawner::MissionManager_OnNeedSpawnCreature);
}

// The order matters. Old areas and specials go while the previous chunk's data is still in place.
// The chunk components may blank the food and hunter templates, so they are read before the pools
// are built, and the pools must exist before UpdateMap spawns from them. isActive comes last, so
// OnUpdate does nothing with a half-prepared chunk.
void EnemySpawner::Initialize(Creature& levelPlayer, float fishFoodSpeedAnimationValue, CreatureChunk& creatureChunk,
                              std::shared_ptr<GenerationInfo> info, OnReplyComponent* replyComponent,
                              OnBonusLevelComponent* bonusLevelComponent) {
    DestroyAllAreas();
    ClearSpecials();
    player = levelPlayer;
    chunk = creatureChunk;
    currentFishFoodSpeedAnimationValue = fishFoodSpeedAnimationValue;
    // The default is copied, so later changes to generationInfo do not reach the authored values.
    // An info that was passed in is shared with the caller, who sees those changes.
    generationInfo = info ? std::move(info) : std::make_shared<GenerationInfo>(defaultGenerationInfo);
    generationInfo->SetupRandomMaterials(replyComponent);

    SetupChunkComponents(bonusLevelComponent);
    SetupFoodPools();
    SetupHunterPools();
    UpdateMap(true);
    // Migration comes after UpdateMap because it moves food that has just been placed. It is
    // skipped when the chunk wants enemies in the player's own area.
    const bool isPlayerCarriedOver = LevelTransitionController::Instance().wasPreviousCreatureSet;
    if (isPlayerCarriedOver && !generationInfo->isNeedGenerateEnemiesOnPlayerArea) SetupCreatureMigration();
    isActive = true;
}

void EnemySpawner::SetupChunkComponents(const OnBonusLevelComponent* bonusLevelComponent) {
    missionComponent = chunk->GetChunkComponent<MissionComponent>();
    auto* otherFood = chunk->GetChunkComponent<SpawnDifferentCreatureChunkComponent>();
    // Different food needs an ordinary chunk, and then either the component's own override or the
    // remote switch.
    const bool isOtherFoodOn =
        otherFood && !IsBonusChunk() &&
        (otherFood->RewriteAbTestCheck() || NewLevelsAbTests::Instance().IsDifferenceCreatesAvailable());
    spawnDifferentCreatureChunkComponent = isOtherFoodOn ? otherFood : nullptr;

    // An available bonus component overrules what was found above. With the food template reset,
    // SetupFoodPools stops before it creates any pool.
    if (!bonusLevelComponent || !bonusLevelComponent->IsAvailable()) return;
    missionComponent.Reset();
    spawnDifferentCreatureChunkComponent.Reset();
    generationInfo->enemyTemplate.Reset();
    generationInfo->hunterTemplate.Reset();
}

void EnemySpawner::SetupFoodPools() {
    const Handle<EnemyCreature> food = generationInfo->enemyTemplate;
    // The exchange hands over the previous chunk's templates. Those still in use are then taken
    // out, so only abandoned pools are cleared: going from A and B to A and C clears B and keeps
    // the filled pool of A.
    Enemies unused = std::exchange(creatureTemplatesToSpawnInPool, {food});
    additionalCreatureTemplateMaterials.clear();
    if (spawnDifferentCreatureChunkComponent) {
        additionalCreatureTemplateMaterials = spawnDifferentCreatureChunkComponent->GetMaterialsByTemplate();
        Extensions::AddRange(creatureTemplatesToSpawnInPool,
                             spawnDifferentCreatureChunkComponent->GetAllCreaturesToSpawn());
    }
    Extensions::RemoveSequence(unused, creatureTemplatesToSpawnInPool);
    for (const Handle<EnemyCreature>& oldFood : unused) PoolManager::Instance().ClearSimplePool(oldFood);

    if (!food) return;
    CreateEnemyPool(food, generationInfo->amountOfPregeneratedCreatures);
    if (const Handle<EffectHandler> deathEffect = food->DeathEffectTemplate()) {
        PoolManager::Instance().CreateSimplePool(deathEffect, ENEMY_CREATURE_DEATH_EFFECT_POOL_COUNT, true);
    }
}

void EnemySpawner::SetupHunterPools() {
    huntersTemplates.clear();
    // Returning with an empty list leaves TryAddHunter nothing to draw from.
    if (!generationInfo->isWithHunter) return;
    // The single template joins the weighted list with a weight of 1, so both ways of authoring
    // hunters end in the same draw.
    if (generationInfo->hunterTemplate) huntersTemplates.push_back({generationInfo->hunterTemplate, 1.f});
    Extensions::AddRange(huntersTemplates, generationInfo->hunterTemplates);
    for (const HunterChanceSpawn& hunter : huntersTemplates) {
        CreateEnemyPool(hunter.hunterTemplate, generationInfo->amountOfPregeneratedHunters);
    }
}

// Food does not pop up around a player who is already on the screen: it starts out of sight and walks in.
void EnemySpawner::SetupCreatureMigration() {
    // The view distance counts cells, and the size turns it into world units: a distance of (3, 4)
    // with cells of size 10 gives 50, which the coefficient then scales.
    const float radius =
        Length(Vector2(generationInfo->yViewDistance)) * generationInfo->size / OUT_OF_SCREEN_COEFFICIENT;
    const Vector3 center = player->Owner().Position();
    for (SpawnArea* area : currentAreas) area->SetIsFlockingPointFixed(true);

    for (EnemyCreature* food : AllFoodsOnScene()) {
        Creature& creature = food->GetCreature();
        const Vector3 home = creature.Owner().Position();
        if (Distance(home, center) > radius) continue;

        // Food is pushed outwards along its own direction from the player. With a radius of 50,
        // food whose home is 30 away starts at 50 and walks 20 back; food already farther out than
        // the radius stays where it is.
        const Vector3 start = center + radius * Normalized(home - center);
        // The normal speed is captured here, before the migration speed is set below, so the timer
        // must be created first or it would restore the wrong value. BindTo ties the timer to the
        // creature, since the callback holds a plain reference to it.
        Tweens::After(this, durationOfMovementToArea, [&creature, speed = creature.CurrentSpeed()] {
            creature.SetCurrentSpeed(speed);
            creature.DisableUpdateIfHidden();
        }).BindTo(creature);
        creature.Owner().SetPosition(start);
        creature.InitializePositionAndForwardRotation();
        creature.SetCurrentSpeed(speedOfMovementToArea.RandomValue());
        creature.KeepMovingInDirection(home - start, durationOfMovementToArea);
        // The food starts out of sight and still has to move. The callback above ends this
        // exception when the walk is over.
        creature.ForceEnableUpdate();
    }
}

bool EnemySpawner::IsBonusChunk() const {
    return chunk->GetChunkType() == ChunkType::Bonus;
}

void EnemySpawner::OnUpdate() {
    if (!isActive) return;
    const Vector2Int cell = PlayerPosition();
    // The exchange stores the new cell and yields the old one, so the grid work runs once per cell
    // change. Areas out of range go first, which gives their creatures back before UpdateMap fills
    // new areas.
    if (std::exchange(previousPosition, cell) != cell) {
        DisableAreas(cell);
        UpdateMap(false);
        TryRegenerateSpecials(cell);
    }
    TickEnemies();
}

void EnemySpawner::TickEnemies() {
    // Entries are dropped only here, before the walk. DisableEnemy merely blanks them, so an enemy
    // removed during an update does not shift the ones behind it.
    std::erase(updateEnemies, nullptr);
    const float deltaTime = Time::Delta();
    // An index and a fresh size are used because an update may register further enemies. Growing
    // the vector would invalidate iterators, and enemies added this way are still ticked in the
    // same pass.
    for (size_t i = 0; i < updateEnemies.size(); ++i) {
        if (EnemyCreature* enemy = updateEnemies[i]) enemy->UpdateObject(deltaTime);
    }
}

// The result is a grid cell, not a world position.
Vector2Int EnemySpawner::PlayerPosition() const {
    return CellAt(player->Owner().Position(), generationInfo->size);
}

Vector3 EnemySpawner::ChasedPosition() const {
    return Level::PlayerPosition ? Level::PlayerPosition->GetPosition(nullptr) : player->Owner().Position();
}

void EnemySpawner::DisableAreas(Vector2Int playerCell) {
    const GridWindow window = generationInfo->WindowAround(playerCell);
    // All() returns a copy, so Remove can shrink the owning list during the loop.
    for (SpawnArea* area : areas.All()) {
        if (!window.Contains(area->CellPosition())) areas.Remove(*area, false);
    }
    // The handles of the areas destroyed above now read as null.
    std::erase(currentAreas, nullptr);
}

void EnemySpawner::DestroyAllAreas() {
    for (SpawnArea* area : areas.All()) areas.Remove(*area, false);
    currentAreas.clear();
}

// Unlike DestroyAllAreas, this keeps the areas and their cells. UpdateMap finds them again,
// switches them on and puts them back into currentAreas.
void EnemySpawner::ToggleOffAllAreas() {
    for (SpawnArea* area : areas.All()) area->ToggleArea(false, true);
    currentAreas.clear();
}

void EnemySpawner::UpdateMap(bool isFirstGeneration) {
    const Vector2Int own = PlayerPosition();
    auto* extras = IsBonusChunk() ? nullptr : chunk->GetChunkComponent<SpawnNewCreaturesComponent>();
    generationInfo->WindowAround(own).ForEach([&](Vector2Int cell) {
        // On the first generation only far cells get hunters, so none start right beside the
        // player. Later, each newly created area gets them, while an area that already exists is
        // switched on without new ones.
        const bool isFar = Length(Vector2(cell - own)) >= MAX_MAGNITUDE_IN_SQUARE_1_X_1;
        SpawnArea* area = areas.Find(cell);
        if (area) {
            area->ToggleArea(true, isFirstGeneration && isFar);
        } else {
            // The player's own cell is plain unless the chunk asks for enemies there. A plain area
            // is built without a spawner.
            const bool isPlain = cell == own && !generationInfo->isNeedGenerateEnemiesOnPlayerArea;
            area = &CreateArea(cell, isPlain, extras, isFar || !isFirstGeneration);
        }
        // Areas that stayed in the window are already listed, and a second entry would make
        // AllFoodsOnScene return their food twice.
        if (std::find(currentAreas.begin(), currentAreas.end(), area) == currentAreas.end()) {
            currentAreas.emplace_back(area);
        }
        TryCutHunters(*area);
    });

    // The position checks wait until the whole window is filled. The first flag decides whether
    // they run at all, the second is only passed on to them.
    if (!generationInfo->isNeedCheckHunterSpawnAreas) return;
    for (SpawnArea* area : currentAreas)
        area->CheckCreaturesOnPositions(generationInfo->isNeedCheckCreaturesSpawnAreas);
}

// The cell must be free, which both callers ensure by looking it up first.
SpawnArea& EnemySpawner::CreateArea(Vector2Int cell, bool isPlain, SpawnNewCreaturesComponent* extras,
                                    bool withHunters) {
    SpawnArea& area = areas.Add(std::make_unique<SpawnArea>(cell, generationInfo, isPlain ? nullptr : this, extras));
    area.ToggleArea(true, withHunters);
    return area;
}

void EnemySpawner::TryCutHunters(SpawnArea& area) const {
    if (!generationInfo->spawnOnlyForward || !area.IsActive()) return;
    const Vector3 away = area.Position() - player->Owner().Position();
    // The left corner is authored as positive extents and negated here. With corners (20, 10) and
    // (20, 60), an area keeps its hunters while its offset from the player is within -20 to 20 on
    // x and -10 to 60 on z, along the world axes. At z = -15 it loses them.
    const Vector2 low = -generationInfo->removeZoneLeftCorner;
    const Vector2 high = generationInfo->removeZoneRightCorner;
    if (away.x < low.x || away.z < low.y || away.x > high.x || away.z > high.y) area.RemoveHunters();
}

void EnemySpawner::FindSpawnAreaForCreature(EnemyCreature& creature) {
    const Vector3 position = creature.GetCreature().CurrentPosition();
    // Squared distances give the same order without a root. currentAreas must not be empty,
    // because the result is dereferenced at once.
    SpawnArea& nearest = **std::ranges::min_element(
        currentAreas, {}, [position](SpawnArea* area) { return SqrLength(area->Position() - position); });
    creature.SetNewAres(&nearest);
    if (creature.IsHunter()) {
        nearest.AddNewHunter(creature);
    } else {
        nearest.AddNewCreature(creature);
    }
}

EnemyCreature& EnemySpawner::AddFood(Vector3 position, SpawnArea& area) {
    const SpawnDifferentCreatureChunkComponent* otherFood = spawnDifferentCreatureChunkComponent;
    EnemyCreature* other = otherFood ? otherFood->GetRandomEnemyCreatureOrNullInDefaultCreature() : nullptr;
    EnemyCreature& foodTemplate = other ? *other : *generationInfo->enemyTemplate;

    // Food that finds no footing is placed at the requested point anyway, whereas TryAddHunter
    // gives up in that case.
    EnemyCreature& food = TakeFromPool(foodTemplate, FindFooting(foodTemplate, position).value_or(position));
    TryVaryScale(food);
    // The material is looked up by template, since the pooled instance is not a key in the
    // material table.
    AddEnemy(food, area, currentFishFoodSpeedAnimationValue, PickMaterial(foodTemplate));
    return food;
}

EnemyCreature& EnemySpawner::AddNewCreatureOnPoint(Vector3 position, SpawnArea& area, EnemyCreature& enemyTemplate) {
    EnemyCreature& enemy = TakeFromPool(enemyTemplate, FindFooting(enemyTemplate, position).value_or(position));
    TryVaryScale(enemy);
    AddEnemy(enemy, area, currentFishFoodSpeedAnimationValue);
    return enemy;
}

EnemyCreature* EnemySpawner::TryAddHunter(Vector3 position, SpawnArea& area) {
    const HunterChanceSpawn* pick = WeightHandler::GetRandomEntry(huntersTemplates);
    const std::optional<Vector3> footing = pick ? FindFooting(*pick->hunterTemplate, position) : std::nullopt;
    // This covers both an empty draw and a point too far from the navigation mesh. Nothing has
    // been taken from the pool yet, so there is nothing to return.
    if (!footing) return nullptr;

    EnemyCreature& hunter = TakeFromPool(*pick->hunterTemplate, *footing);
    AddEnemy(hunter, area, 0.f);
    // RemoveEnemy takes hunters out of this list and raises NoEnemiesOnScene when it is empty.
    allHuntersOnSceneNotCleaned.emplace_back(hunter);
    return &hunter;
}

// A pooled instance still carries the state of its last use, so heading, scale, pool id and the
// pregenerated flag are set anew. The scale matters because TryVaryScale and the mission scale
// overwrite it. The pool id is the template, the key StoreInPool needs to put the instance back.
EnemyCreature& EnemySpawner::TakeFromPool(EnemyCreature& enemyTemplate, Vector3 position) {
    EnemyCreature& enemy = PoolManager::Instance().GetObject(Handle(&enemyTemplate), &Owner(), position);
    Vector3 angles = enemy.Owner().EulerAngles();
    angles.y = static_cast<float>(Random::Range(0, 360));
    enemy.Owner().SetEulerAngles(angles);
    enemy.Owner().SetLocalScale(enemyTemplate.Owner().LocalScale());
    enemy.SetPoolId(enemyTemplate);
    enemy.SetIsPregenerated(false);
    return enemy;
}

void EnemySpawner::AddEnemy(EnemyCreature& enemy, SpawnArea& area, float speedAnimationValue, Material* material) {
    enemy.ToggleColliders(true);
    enemy.Initialize(*player, &area, speedAnimationValue, material != nullptr, material);
    enemy.SetEnabled(true);
    enemy.ToggleRenderers(!isHidingCreaturesOnCreate);
    RegisterExtraEnemy(&enemy);
}

Material* EnemySpawner::PickMaterial(EnemyCreature& foodTemplate) const {
    const WeightedMaterials* own = Extensions::ValueOrNone(additionalCreatureTemplateMaterials, Handle(&foodTemplate));
    // A template without materials of its own uses those of the generation info.
    return WeightHandler::GetRandom(own ? *own : generationInfo->Materials());
}

void EnemySpawner::TryVaryScale(EnemyCreature& enemy) const {
    const auto* scales = chunk->GetChunkComponent<DifferenceCreatureScaleChunkComponent>();
    if (scales && NewLevelsAbTests::Instance().IsDifferenceCreatureScaleComponent()) {
        // The random value replaces the template's scale and does not multiply it: drawing 1.2 for
        // a template of scale 2 gives 1.2 on all axes.
        enemy.Owner().SetLocalScale(Vector3(scales->minMaxCreatureScale.RandomValue()));
    }
}

void EnemySpawner::RegisterExtraEnemy(EnemyCreature* enemy) {
    if (!enemy) return;
    enemy->SetIsActiveEnemy(true);
    enemy->SetIsSubscribedOnCollisionEvent(true);
    // Registering twice is harmless: emplace refuses a known collider, so the enemy is not ticked
    // twice per update. A creature without movement can be found by its collider but is not
    // ticked.
    const bool isNew = allCreaturesByColliderOnScene.emplace(enemy->GetCollider(), enemy).second;
    if (isNew && enemy->GetCreature().GetMovementType() != MovementType::None) updateEnemies.emplace_back(enemy);
}

EnemyCreature* EnemySpawner::TryGetEnemy(Collider& other) const {
    const Handle<EnemyCreature>* enemy = Extensions::ValueOrNone(allCreaturesByColliderOnScene, Handle(&other));
    return enemy ? enemy->Get() : nullptr;
}

void EnemySpawner::DisableEnemy(EnemyCreature& enemy) {
    // For an enemy that is not registered the search of the update list is skipped. The entry is
    // blanked and not erased because this can run in the middle of TickEnemies.
    if (allCreaturesByColliderOnScene.erase(enemy.GetCollider()) > 0) {
        std::ranges::replace(updateEnemies, Handle(&enemy), Handle<EnemyCreature>());
    }
    enemy.SetIsActiveEnemy(false);
    enemy.SetIsSubscribedOnCollisionEvent(false);
    if (SpawnArea* area = enemy.Area()) {
        // The area is asked to drop the enemy from both its ordinary and its special creatures, so
        // callers need not say which kind it is.
        area->RemoveEnemyFromArea(enemy);
        area->RemoveSpecialEnemyFromArea(enemy);
    }
    enemy.DisableEnemy();
}

void EnemySpawner::RemoveEnemy(EnemyCreature* enemy, bool /*isHunter*/, bool isNeedStoreInPool, bool isNeedDestroy) {
    if (!enemy) return;
    DisableEnemy(*enemy);
    std::erase(allHuntersOnSceneNotCleaned, enemy);
    // Destroying wins over storing. With neither flag the enemy stays disabled and its owner is
    // left alone.
    if (isNeedDestroy) {
        DestroyOwner(enemy);
    } else if (isNeedStoreInPool) {
        StoreInPool(*enemy, false);
    }
    // The list holds hunters only, so the event can be raised while food is still around, and
    // again by further removals as long as there is no hunter.
    if (allHuntersOnSceneNotCleaned.empty()) NoEnemiesOnScene.Raise();
}

void EnemySpawner::Enemy_OnCollision(EnemyCreature& sender, IPlayerDamageObject& playerDamageObject) {
    OnEnemyCollision.Raise(sender, playerDamageObject);
}

void EnemySpawner::Enemy_OnCollisionExit(EnemyCreature& sender) {
    OnEnemyCollisionExit.Raise(sender);
}

void EnemySpawner::Enemy_OnNeedRemove(EnemyCreature& enemy, bool isHunter, bool isPregenerated) {
    // TakeFromPool clears the pregenerated flag, so an enemy that still has it did not come from
    // there and is not stored.
    RemoveEnemy(&enemy, isHunter, !isPregenerated);
}

EnemyCreature* EnemySpawner::TryAddSpecialCreature(Vector3 position, SpawnArea& area) {
    if (!hasSpecialEnemy || std::ssize(allSpecialCreaturesOnSceneNotCleaned) > order.maxSpecialCreatureOnScene) {
        return nullptr;
    }
    // With a chance of 0.25, a draw of 0.3 adds nothing and a draw of 0.2 goes on.
    if (Random::Value() > order.specialEnemySpawnChance || IsBonusChunk()) return nullptr;

    EnemyCreature& specialTemplate = *order.specialEnemyCreature;
    EnemyCreature& special = TakeFromPool(specialTemplate, FindFooting(specialTemplate, position).value_or(position));
    // This relies on missionComponent being set: the handler that turns hasSpecialEnemy on
    // requires it, and Initialize clears the flag before it reads the components of a new chunk.
    special.Owner().SetLocalScale(Vector3(missionComponent->missionCreatureScale));
    AddEnemy(special, area, 0.f);
    if (!chunk->IsNeedCountMissionEnemiesAsConsumedCreature()) special.ForceOverrideWorth(0);
    special.SetIsSpecial(true);
    allSpecialCreaturesOnSceneNotCleaned.emplace_back(special);
    return &special;
}

// Specials have their own list, and removing one does not raise NoEnemiesOnScene.
void EnemySpawner::RemoveSpecialEnemy(EnemyCreature* specialEnemy) {
    if (!specialEnemy) return;
    DisableEnemy(*specialEnemy);
    std::erase(allSpecialCreaturesOnSceneNotCleaned, specialEnemy);
    StoreInPool(*specialEnemy, true);
}

void EnemySpawner::MissionManager_OnNeedSpawnCreature(const Mission& mission) {
    if (!isActive || !missionComponent) return;
    // Scaled values never drop below 1: a multiplier of 0.5 turns 8 into 4, while 0.2 turns 2 into
    // 0.4, which rounds to 0 and is lifted to 1. The chunk's own maximum below bypasses this and
    // can be 0.
    const auto scaled = [this](int value) {
        return std::max(1, RoundToInt(missionComponent->missionDifficultyMultiplier * static_cast<float>(value)));
    };
    // The flag must be set before the areas are asked for specials, because TryAddSpecialCreature
    // returns nothing without it.
    hasSpecialEnemy = true;
    order.specialEnemyCreature = mission.specialCreatureTemplate;
    order.specialEnemySpawnChance = mission.spawnChance;
    order.spawnRangeInAreas = scaled(mission.spawnRangeInAreas);
    order.distanceForRegenerate = scaled(mission.regenerateCreaturesChunkDistance);
    order.maxSpecialCreatureOnScene = missionComponent->isOverridingMaxSpecialCreatures
                                          ? missionComponent->maxSpecialCreatures
                                          : scaled(mission.maxSpecialCreatureOnScene);
    EnableSpecialCreaturesAroundPlayer();
}

// Spreads the budget evenly over a ring of areas around the player.
void EnemySpawner::EnableSpecialCreaturesAroundPlayer() {
    // TryRegenerateSpecials measures from this cell, so each new ring also restarts the distance
    // count.
    order.centerOfSpecialCreaturesSquare = PlayerPosition();
    // The smallest value wins, so the ring does not reach beyond these view distances even when
    // the mission asks for more.
    const int halfSide =
        std::min({generationInfo->xViewDistance, generationInfo->yViewDistance.x, order.spawnRangeInAreas});
    const auto create = [this](Vector2Int cell) -> SpawnArea& { return CreateArea(cell, false, nullptr, true); };
    const std::vector<SpawnArea*> ring =
        areas.GetAreasFromSquare(order.centerOfSpecialCreaturesSquare, halfSide, create);

    // Half side 2 gives a ring of 16 areas. With a maximum of 4 the step is 4, and the areas at
    // indices 3, 7, 11 and 15 are chosen. A step of 0 has to leave early, as the loop could not
    // advance.
    const size_t step = order.maxSpecialCreatureOnScene > 0 ? ring.size() / order.maxSpecialCreatureOnScene : 0;
    if (step == 0) return;
    for (size_t count = step; count <= ring.size(); count += step) {
        ring[count - 1]->SetIsWithSpecialCreatures(true);
        ring[count - 1]->TryAddSpecialCreature();
    }
}

void EnemySpawner::TryRegenerateSpecials(Vector2Int cell) {
    // Steps along both axes are added up: from a centre of (10, 10) to (12, 13) the player has
    // walked 5 cells, enough for a regeneration distance of 5.
    const Vector2Int walked = glm::abs(cell - order.centerOfSpecialCreaturesSquare);
    if (hasSpecialEnemy && walked.x + walked.y >= order.distanceForRegenerate) EnableSpecialCreaturesAroundPlayer();
}

void EnemySpawner::SpecialEnemy_OnNeedRemove(EnemyCreature& enemy) {
    // The position is read first because RemoveSpecialEnemy hands the creature back to the pool.
    const Vector3 position = enemy.Owner().Position();
    RemoveSpecialEnemy(&enemy);
    CompleteSpecialCreatureMission(position);
}

void EnemySpawner::CompleteSpecialCreatureMission(Vector3 eatenAt) {
    // The exchange lets a mission complete only once. Another special eaten while the rest walk
    // off finds the flag already down and raises no event. The lowered flag also stops new
    // specials and the regeneration of the ring.
    if (!std::exchange(hasSpecialEnemy, false)) return;
    HideSpecialEnemies();
    OnSpecialCreatureEaten.Raise(eatenAt);
}

// They walk off, and leave the list as soon as they are out of sight.
void EnemySpawner::HideSpecialEnemies() {
    // The loop walks a copy, so a creature that leaves the list on the way cannot break it.
    for (EnemyCreature* special : Enemies(allSpecialCreaturesOnSceneNotCleaned)) {
        if (!special) continue;
        special->LevelEnded(true);
        special->SetIsDestroyingWhenHidden(true);
    }
}

void EnemySpawner::ClearSpecials() {
    hasSpecialEnemy = false;
    Extensions::DestroyAllFromScene(allSpecialCreaturesOnSceneNotCleaned);
}

// The result is a snapshot without destroyed creatures, taken from the current areas only. Food in
// areas that were toggled off is not included.
EnemySpawner::Enemies EnemySpawner::AllFoodsOnScene() const {
    Enemies foods;
    for (const SpawnArea* area : currentAreas) Extensions::AddRange(foods, area->Creatures());
    std::erase(foods, nullptr);
    return foods;
}

EnemySpawner::Enemies EnemySpawner::AllGridCreatures() const {
    Enemies enemies = AllFoodsOnScene();
    // Hunters and specials come from the spawner's own lists, so they are included even when their
    // area is no longer current.
    Extensions::AddRange(enemies, allHuntersOnSceneNotCleaned);
    Extensions::AddRange(enemies, allSpecialCreaturesOnSceneNotCleaned);
    std::erase(enemies, nullptr);
    return enemies;
}

void EnemySpawner::TempChangeEnabledState(bool isEnabled) {
    for (EnemyCreature* enemy : AllGridCreatures()) enemy->ToggleRendererWithSaveState(isEnabled);
    Owner().SetActive(isEnabled);
}

void EnemySpawner::LevelManager_OnLevelEnded() {
    // OnUpdate stops with this flag, so neither the grid nor the enemies are driven by the spawner
    // any more.
    isActive = false;
    for (EnemyCreature* enemy : AllGridCreatures()) enemy->LevelEnded(true);
}

void EnemySpawner::Level_OnDestroyingPlayer() {
    isActive = false;
    DestroyAllAreas();
    Extensions::DestroyAllFromScene(allHuntersOnSceneNotCleaned);
    ClearSpecials();
    // The collider map and the update list are cleared last, since removing areas and creatures
    // may still look into them.
    allCreaturesByColliderOnScene.clear();
    updateEnemies.clear();
}

void EnemySpawner::SetDensity_Debug(float density) {
    // The density is a percentage: 40 becomes a threshold of 0.4. Zero, negative values and calls
    // before the first Initialize are ignored.
    if (generationInfo && density > 0.f) generationInfo->spawnThreshold = density / 100.f;
}

void EnemySpawner::SetSizeOfGrid_Debug(float sizeOfGrid) {
    // This is a different field from the size that PlayerPosition uses to find the cell.
    if (generationInfo && sizeOfGrid > 0.f) generationInfo->sizeOfGrid = sizeOfGrid;
}

void EnemySpawner::Reparent() {
    for (EnemyCreature* enemy : AllGridCreatures()) enemy->Owner().SetParent(&Owner());
}

void EnemySpawner::Validate(Faults& faults) const {
    defaultGenerationInfo.Validate(faults);
}

}  // namespace game
