/*
 * Builds the board as the scene starts. OnCreate makes the road and routes the scene; OnStart,
 * unless a cutscene resumes, restores the main unit, gathers the slots, dresses the scene, repairs
 * the saved units and spawns them. The order matters: the repair needs the slot count, and the
 * scenery is chosen by the main rank. The board is saved once it is complete.
 */
#include "meta/merge/merge_manager.h"

#include "core/config/ab_test_controller.h"
#include "core/progress/progress_manager.h"
#include "engine/render/sprite_renderer.h"
#include "meta/merge/board/merge_scene_routing.h"
#include "meta/merge/board/saved_board_repair.h"
#include "meta/merge/income/board_wallet.h"
#include "meta/merge/units/unit_info.h"
#include "world/road/custom_generator.h"

namespace game {

void MergeManager::OnCreate() {
    road = UnitRoad(*generator, ProgressManager::EvolutionBranchNumber());
    MergeSceneRouting::Route(road, shouldShowSampleScene);
}

void MergeManager::OnStart() {
    if (MergeSceneRouting::TryResumeCutscene(road)) return;

    tables = MergeTables::FromRemote();
    PutOnStand(
        road.NearestCreature(ProgressManager::EvolutionStateInBranch(), ProgressManager::ChunkIndexInBranchesLogic()));
    // Writes back the rank that was really put on the stand, which may differ from the saved one
    // after NearestCreature.
    if (mainUnit) SaveMainUnit(*mainUnit);
    BuildSlots();
    DressScene();

    std::vector<SavedUnitInfo> savedUnits = ProgressManager::SavedUnitsList();
    SavedBoardRepair(road, tables, GetUnitPrice().LevelReward())
        .FixVersionsConflicts(savedUnits, static_cast<int>(cachedTransforms.size()));
    SpawnDefaultUnits(savedUnits);
    // Set only after the spawning: while it is false, UpdateMainUnit opens no popup and Evolve
    // shows no cutscene.
    isBuilt = true;
    SaveUnits();

    ShowWindow();
    CheckOffline();
}

void MergeManager::BuildSlots() {
    cachedTransforms = IsTutorial() ? tutorialTransformsToSpawn : transformsToSpawn;
    size_t openStones = IsTutorial() ? 0 : lockedTransformsToSpawn.size();
    // With locked stones enabled, the saved count replaces either default, capped at the list: of
    // 6 lockable slots, a count of 2 opens 2 and a count of 9 opens 6. Without them, the tutorial
    // opens none and the normal board opens them all.
    if (AbTestController::AreLockedStonesEnabled()) {
        openStones = std::min<size_t>(ProgressManager::UnlockedStonesCount(), lockedTransformsToSpawn.size());
    }
    std::copy_n(lockedTransformsToSpawn.begin(), openStones, std::back_inserter(cachedTransforms));
}

void MergeManager::DressScene() {
    const auto settings = std::ranges::find(sceneSettings, MainRank().stateIndex, &SceneSettings::evolutionState);
    // A state without settings keeps the scene as it is and gets no stone locker.
    if (settings == sceneSettings.end()) return;
    if (background && settings->background) background->sprite = settings->background;
    if (!settings->sceneObjects) return;

    mergeStoneLocker = Instantiate(*settings->sceneObjects, root);
    if (AbTestController::AreLockedStonesEnabled() && mergeStoneLocker->ShouldLock()) {
        mergeStoneLocker->Initialize(ProgressManager::UnlockedStonesCount());
    }
}

// The first unit comes with the coins for a second, so that there is something to merge.
void MergeManager::GrantFirstUnit() {
    // Only the starting rank gets the coins; a player further on whose board is empty gets just
    // the unit.
    if (MainRank() == UnitRank()) BoardWallet::Add(GetUnitPrice().price);
    if (!cachedTransforms.empty()) CreateUnit(Clock::Now(), 0, 0, cachedTransforms.front(), true, true, false);
}

void MergeManager::SpawnDefaultUnits(const std::vector<SavedUnitInfo>& savedUnits) {
    if (savedUnits.empty()) GrantFirstUnit();
    for (const SavedUnitInfo& unit : savedUnits) {
        // The index is used as it stands, so it must be below the slot count. That is why the
        // repair receives the count before this runs.
        CreateUnit(unit.spawnTime.Value(), unit.evolutionState, unit.chunkIndex, cachedTransforms[unit.transformIndex]);
    }
    ChestArrivals::PlaceWaiting(std::bind_front(&MergeManager::TrySpawnChest, this));
}

}  // namespace game
