/*
 * Runs a board on which two units merge into one of the next chunk index, until a merge at the
 * last index ends the scene. OnStart fills the slots with units of index 0. From then on Place
 * settles, merges or refuses each dropped unit, and Merge either creates the successor or
 * completes the scene.
 */
#include "meta/intro/dna_merge_controller.h"

#include "core/cutscenes/cutscene_controller.h"
#include "core/haptics/haptics_manager.h"
#include "core/progress/progress_manager.h"
#include "interface/windows/window_manager.h"
#include "meta/merge/board/merge_scene_routing.h"
#include "meta/merge/units/unit_info.h"

namespace game {

REGISTER(DnaMergeController);

DnaMergeController::DnaMergeController() {
    board.unitMoveSpeed = 7.f;
    board.shakeVibrato = 100;
}

void DnaMergeController::CreateUnit(SceneObject& slot, int chunkIndex) {
    const auto found = std::ranges::find(units, chunkIndex, [](const UnitInfo* unit) { return unit->ChunkIndex(); });
    if (found == units.end()) return;
    UnitInfo& unit = board.Add(**found, slot, true);
    unit.Initialize(0, false, Clock::Now(), 0.f);
    unit.Animate();
}

void DnaMergeController::Place(UnitInfo& unit) {
    SceneObject& slot = board.NearestSlot(unit, transformsToSpawn);
    UnitInfo* occupant = board.UnitOn(slot);
    // A lifted unit keeps its entry, so its own slot still names it as occupant; a drop there
    // counts as a move home.
    if (!occupant || occupant == &unit) {
        board.Settle(unit, slot);
    } else if (unit.CanMerge(*occupant, nullptr)) {
        Merge(unit, *occupant, slot);
    } else {
        board.Refuse(unit);
    }
}

void DnaMergeController::CompleteDnaScene() {
    // Cleared before the delay, so the scene no longer counts as due while the effect is still in
    // view.
    ProgressManager::SetCanShowDnaScene(false);
    Tweens::After(this, completeDelay, [] { CutsceneController::Instance().OpenSceneAfterFade(MERGE_SCENE_NAME); });
}

void DnaMergeController::OnStart() {
    for (SceneObject* slot : transformsToSpawn) CreateUnit(*slot, 0);
    WindowManager::Instance().ShowWindow(WindowType::MergeDnaWindow);
}

void DnaMergeController::Merge(UnitInfo& held, UnitInfo& occupant, SceneObject& slot) {
    // Read before the removals destroy the unit. Two units of index 0 leave one of index 1; two of
    // index 1 end the scene.
    const int chunkIndex = held.ChunkIndex();
    OnMerge.Raise();
    board.Remove(held, true);
    board.Remove(occupant, true);
    HapticsManager::Haptic(HapticPreset::Selection);

    if (chunkIndex == LAST_CHUNK_INDEX) {
        PlayEffectOnce(specialMergeEffect, slot.Position());
        CompleteDnaScene();
    } else {
        CreateUnit(slot, chunkIndex + 1);
        PlayEffectOnce(mergeEffect, slot.Position());
    }
}

}  // namespace game
