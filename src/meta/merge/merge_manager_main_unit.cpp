/*
 * Moves the board's main unit forward and carries out everything that follows from it.
 * UpdateMainUnit compares a unit's rank with the main rank and, when it is higher and no chest,
 * changes the figure on the stand, reports and saves the new rank, and ends in an evolution or a
 * popup. Start-up also uses PutOnStand and SaveMainUnit to restore the figure.
 */
#include "meta/merge/merge_manager.h"

#include "core/config/ab_test_controller.h"
#include "core/progress/progress_manager.h"
#include "creatures/effects/effect_handler.h"
#include "interface/windows/window_manager.h"
#include "meta/merge/board/merge_scene_routing.h"
#include "meta/merge/units/unit_info.h"
#include "publisher/facade/quor_kit_controller.h"

namespace game {

namespace {

// The tutorial's own merge is not interrupted by a popup.
constexpr UnitRank LAST_RANK_WITHOUT_POPUP{0, 1};

}  // namespace

void MergeManager::UpdateMainUnit(const UnitInfo& unit, bool shouldSpawnUnit) {
    // Read before the stand and the saved progress change, because the choice at the end compares
    // the old state with the new one.
    const UnitRank before = MainRank();
    const UnitRank reached = unit.Rank();
    if (reached <= before || road.IsChest(reached)) return;

    // Has to precede TrackMainUnit, which sends this index along with the item.
    ProgressManager::SetMainUnitIndex(ProgressManager::MainUnitIndex() + 1);
    if (shouldSpawnUnit) {
        PutOnStand(reached);
        mainUnit->Animate();
        if (updateMainUnitEffect) updateMainUnitEffect->PlayEffect(false);
        PlayEffectOnce(newUnitEffect, unit.Owner().Position());
    }
    TrackMainUnit(reached);
    SaveMainUnit(unit);

    // Going from state 0 to state 1 evolves; a new chunk within state 1 can at most open the
    // popup. Progress is already saved here, so a reloaded scene starts from the new state.
    if (reached.stateIndex > before.stateIndex) {
        Evolve(road.StateAt(before.stateIndex), road.StateAt(reached.stateIndex));
    } else if (isBuilt && AbTestController::ShouldShowNewUnitPopup() && reached > LAST_RANK_WITHOUT_POPUP) {
        WindowManager::Instance().ShowWindow(WindowType::NewUnitWindow);
    }
}

void MergeManager::Evolve(EvolutionState from, EvolutionState to) const {
    // Skipping wins over isBuilt: the reload happens even while the board is still being built,
    // the cutscene does not.
    if (skipCutScene) {
        MergeSceneRouting::ReloadGameScene();
    } else if (isBuilt) {
        MergeSceneRouting::ShowEvolution(from, to);
    }
}

void MergeManager::PutOnStand(UnitRank rank) {
    const UnitInfo* unitTemplate = road.TemplateOf(rank);
    // A rank without a template leaves the present figure standing, so this check must come before
    // the old one is destroyed.
    if (!unitTemplate) return;
    DestroyOwner(mainUnit);
    mainUnit = Instantiate(*unitTemplate, mainUnitTransform);
    mainUnit->SetEvolutionState(rank.stateIndex);
    mainUnit->SetChunksInState(road.ChunkCount(rank.stateIndex));
}

void MergeManager::SaveMainUnit(const UnitInfo& unit) {
    const int stateIndex = unit.GetEvolutionState();
    ProgressManager::SetEvolutionStateInBranch(road.StateAt(stateIndex));
    ProgressManager::SetChunkIndexInBranchesLogic(unit.ChunkIndex());
    OnMainUnitChanged.Raise(road.StateAt(stateIndex), road.CreatureStateAfter(stateIndex), unit.ChunkIndex(),
                            unit.ChunksInState());
}

void MergeManager::TrackMainUnit(UnitRank rank) const {
    // Chunks count from 0 but are reported from 1. Chunk 0 after two restarts ends in "_1_3"; in
    // the first run it ends in "_1".
    std::string item = Format("{0}_{1}", EnumName(road.StateAt(rank.stateIndex)), rank.chunkIndex + 1);
    if (const int restarts = ProgressManager::GameRestartCount(); restarts > 0) item += Format("_{0}", restarts + 1);
    QuorKitController::TrackItem(item, ProgressManager::MainUnitIndex(), UsualSourceType::SoftCurrency);
}

}  // namespace game
