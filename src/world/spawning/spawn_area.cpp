/*
 * Fills one grid cell with food, hunters, special and extra creatures, and gives them up when the
 * cell goes off. Switching on leads to PopulateArea, which asks the spawner for each enemy and
 * keeps it in one of three lists; switching off empties those lists through the spawner's removal
 * calls. Hunters and visible food that wander out are handed to the spawner to be listed
 * elsewhere. The flocking point, an average of the creatures' positions, is refreshed after a set
 * number of reads.
 */
#include "world/spawning/spawn_area.h"

#include "core/extensions/extensions.h"
#include "creatures/creature/creature.h"
#include "creatures/enemy/enemy_creature.h"
#include "engine/math/noise.h"
#include "world/chunks/components/spawn_new_creatures_component.h"
#include "world/road/new_levels_ab_tests.h"
#include "world/spawning/enemy_spawner.h"
#include "world/terrain/terrain_generator.h"

namespace game {

// Members are initialised in the order of their declaration, so generationInfo must stay before
// position, and both before flockingPoint, because RandomPoint reads them.
SpawnArea::SpawnArea(Vector2Int cell, std::shared_ptr<const GenerationInfo> info, EnemySpawner* spawner,
                     SpawnNewCreaturesComponent* extraCreatures)
    : generationInfo(std::move(info)),
      enemySpawner(spawner),
      spawnNewCreaturesComponent(extraCreatures),
      cellPosition(cell),
      position(generationInfo->CellCenter(cell)),
      flockingPoint(RandomPoint()) {}

void SpawnArea::ToggleArea(bool isEnabled, bool isNeedGenerateHunters) {
    // The new state is stored while the old one is compared, so a call that repeats the current
    // state neither fills nor empties the cell.
    if (std::exchange(isActive, isEnabled) == isEnabled) return;
    if (isEnabled) {
        PopulateArea(isNeedGenerateHunters);
    } else {
        DePopulateArea(false);
    }
}

// Unlike ToggleArea, this empties the lists even when the area is already off.
void SpawnArea::DestroyArea(bool isNeedDestroyEnemies) {
    isActive = false;
    DePopulateArea(isNeedDestroyEnemies);
}

void SpawnArea::PopulateArea(bool isNeedGenerateHunters) {
    if (!enemySpawner || !creatures.empty()) return;
    AddFood();
    if (isNeedGenerateHunters) TryAddHunters();
    TryAddSpecialCreature();
    TryAddAdditionalCreatures();
    TryUpdateFlockingPoint();
}

void SpawnArea::AddFood() {
    const GenerationInfo& info = *generationInfo;
    // The noise is clamped to 1 and must exceed the threshold, so a threshold of 1 can give no
    // food. A grid step of 0 would never end the loops below.
    if (!info.enemyTemplate || info.sizeOfGrid <= 0.f || Approximately(info.spawnThreshold, 1.f)) return;
    const float half = info.size / 2.f;
    // Points on the cell's edges are left out, so neighbours do not double them. With size 10,
    // step 2.5 and centre 0, x takes -2.5, 0 and 2.5, which makes at most 9 points.
    for (float x = position.x - half + info.sizeOfGrid; x < position.x + half; x += info.sizeOfGrid) {
        for (float z = position.z - half + info.sizeOfGrid; z < position.z + half; z += info.sizeOfGrid) {
            // Sampling by world position gives a refilled cell the same food points as long as the
            // settings stay the same.
            const Vector2 sample = Vector2(x, z) * info.perlinNoiseScale + info.perlinNoseOffset;
            if (Clamp01(PerlinNoise(sample.x, sample.y)) > info.spawnThreshold) {
                AddNewCreature(enemySpawner->AddFood({x, 0.f, z}, *this));
            }
        }
    }
}

bool SpawnArea::AllowsHunters(Vector3 playerPosition) const {
    const GenerationInfo& info = *generationInfo;
    if (!info.isWithHunter || IsInRange(playerPosition, info.noEnemiesSpawnRadius)) return false;
    if (!info.specifyHunterSpawn) return true;
    if (info.spawnOnlyForward && position.z <= playerPosition.z) return false;
    // With spawnHunterEvery at 3, rows 0, 3 and 6 pass, and so does row -2, whose remainder is -2.
    // The max keeps the divisor from being 0.
    if (cellPosition.y % std::max(info.spawnHunterEvery, 1) > 0) return false;
    return std::abs(position.x - playerPosition.x) <= info.spawnXOffset;
}

void SpawnArea::TryAddHunters() {
    if (!AllowsHunters(enemySpawner->ChasedPosition())) return;
    const GenerationInfo& info = *generationInfo;
    // The first failed roll ends the loop. With a chance of 0.5 and a limit of 3, one hunter or
    // more comes up half the time, and all three one time in eight.
    for (int placed = 0; Random::Value() < info.hunterSpawnChance && placed < info.maxEnemiesForChunk; ++placed) {
        const Vector3 point = TerrainGenerator::Instance().GetClosestEmptyPoint(RandomPoint());
        EnemyCreature* hunter = enemySpawner->TryAddHunter(point, *this);
        if (!hunter) return;
        AddNewHunter(*hunter);
    }
}

void SpawnArea::TryAddSpecialCreature() {
    if (!isWithSpecialCreatures) return;
    if (EnemyCreature* special = EnemySpawner::Instance().TryAddSpecialCreature(RandomPoint(), *this)) {
        specialCreatures.emplace_back(special);
    }
}

void SpawnArea::TryAddAdditionalCreatures() {
    SpawnNewCreaturesComponent* extras = spawnNewCreaturesComponent;
    if (!extras || !NewLevelsAbTests::Instance().IsNewCreaturesComponentAvailable()) return;
    if (Random::Value() > extras->spawnChance) return;

    for (int left = Random::Range(1, extras->maxCountForSpawn + 1); left > 0; --left) {
        const CreatureWithScale* pick = extras->GetCreatureToSpawn();
        // An empty pick still uses up one of the attempts, so fewer creatures than the rolled
        // count may appear.
        if (!pick) continue;
        EnemyCreature& enemy = enemySpawner->AddNewCreatureOnPoint(RandomPoint(), *this, *pick->enemyCreature);
        enemy.Owner().SetLocalScale(Vector3(pick->scale));
        if (pick->overridenWorth > 0) enemy.ForceOverrideWorth(pick->overridenWorth);
        if (pick->deathParticleScaleMultiply > 0.f) enemy.AddToDeathParticleScale(pick->deathParticleScaleMultiply);
        AddNewCreature(enemy);
    }
}

void SpawnArea::DePopulateArea(bool isNeedDestroyEnemies) {
    RemoveAll(creatures, false, isNeedDestroyEnemies);
    RemoveAll(hunters, true, isNeedDestroyEnemies);
    for (EnemyCreature* special : std::exchange(specialCreatures, {})) {
        EnemySpawner::Instance().RemoveSpecialEnemy(special);
    }
}

void SpawnArea::RemoveHunters() {
    RemoveAll(hunters, true, false);
}

void SpawnArea::RemoveAll(Enemies& enemies, bool areHunters, bool isNeedDestroy) {
    // The list is emptied before the first removal, so erasing an enemy from this area during the
    // call cannot disturb the loop.
    for (EnemyCreature* enemy : std::exchange(enemies, {})) {
        EnemySpawner::Instance().RemoveEnemy(enemy, areHunters, true, isNeedDestroy);
    }
}

void SpawnArea::AddNewHunter(EnemyCreature& hunter) {
    hunters.emplace_back(hunter);
}

void SpawnArea::AddNewCreature(EnemyCreature& creature) {
    creatures.emplace_back(creature);
}

void SpawnArea::RemoveCreature(EnemyCreature& enemy, bool isHunter) {
    std::erase(isHunter ? hunters : creatures, &enemy);
}

// A hunter may stand among the extra creatures, so its flag does not say which list it is in.
void SpawnArea::RemoveEnemyFromArea(EnemyCreature& creature) {
    std::erase(hunters, &creature);
    std::erase(creatures, &creature);
}

void SpawnArea::RemoveSpecialEnemyFromArea(EnemyCreature& creature) {
    std::erase(specialCreatures, &creature);
}

void SpawnArea::CheckCreaturesOnPositions(bool isWithCreatures) {
    RehomeStrays(hunters, false);
    if (isWithCreatures) RehomeStrays(creatures, true);
}

void SpawnArea::RehomeStrays(Enemies& enemies, bool isOnlyVisible) {
    // Walking backwards by index keeps the remaining positions valid when an entry is erased, or
    // when the spawner appends the enemy to this same list.
    for (size_t i = enemies.size(); i-- > 0;) {
        EnemyCreature* enemy = enemies[i];
        if (!enemy || IsPointInArea(enemy->GetCreature().CurrentPosition())) continue;
        if (isOnlyVisible && !enemy->GetCreature().IsVisible()) continue;
        // Erased before the handover, so the enemy is not left listed here as well as in its new
        // area.
        enemies.erase(enemies.begin() + static_cast<std::ptrdiff_t>(i));
        EnemySpawner::Instance().FindSpawnAreaForCreature(*enemy);
    }
}

Vector3 SpawnArea::RandomPoint() const {
    const float half = generationInfo->size / 2.f;
    const float x = Random::Range(-half, half);
    const float z = Random::Range(-half, half);
    return position + Vector3(x, 0.f, z);
}

bool SpawnArea::IsPointInArea(Vector3 point) const {
    // Without a spawner the half size is 0, so only the exact centre counts as inside.
    const float halfAreaSize = enemySpawner ? generationInfo->size / 2.f : 0.f;
    return std::abs(point.x - position.x) <= halfAreaSize && std::abs(point.z - position.z) <= halfAreaSize;
}

Vector3 SpawnArea::FlockingPoint() {
    TryUpdateFlockingPoint();
    return flockingPoint;
}

void SpawnArea::TryUpdateFlockingPoint() {
    if (!generationInfo->isCalculatingFlockingPoint || isFlockingPointFixed) return;
    // With amountOfUsagesForUpdate at 3, three calls pass and the fourth updates; at 0 every call
    // does.
    if (++flockingPointUsed <= generationInfo->amountOfUsagesForUpdate) return;
    flockingPointUsed = 0;
    UpdateFlockingPoint();
}

void SpawnArea::UpdateFlockingPoint() {
    // Null handles must go first, because the sum reads through each entry and the average divides
    // by the list's size.
    std::erase(creatures, nullptr);
    Vector3 sum = ZERO;
    for (const EnemyCreature* enemy : creatures) sum += enemy->GetCreature().CurrentPosition();
    flockingPoint = sum / static_cast<float>(std::max<size_t>(creatures.size(), 1));
}

}  // namespace game
