/*
 * Fills two dependent dropdowns and wires the merge scene's debug buttons. The chosen state
 * decides which chunk numbers are on offer, and both selected indices then go to the board to make
 * a unit. The other two buttons change stored progress directly, then reload the scene or open the
 * museum room.
 */
#include "interface/debug/merge_debug_window.h"

#include "core/progress/progress_manager.h"
#include "engine/ui/ui.h"
#include "meta/merge/board/saved_unit_info.h"
#include "meta/merge/merge_manager.h"
#include "meta/museum/super_creatures_room_controller.h"
#include "world/road/custom_generator.h"

namespace game {

REGISTER(MergeDebugWindow);

void MergeDebugWindow::OnCreate() {
    SceneDebugWindow::OnCreate();
    std::vector<std::string> names;
    for (const EvolutionState state : SavedBranchStates()) names.push_back(EnumName(state));
    evolutionStateDropdown->SetOptions(std::move(names));
    // Fills the chunk list for the first state, before any choice is made; the branch needs at
    // least one state, or at() throws.
    ListChunks(0);

    evolutionStateDropdown->OnValueChanged.Add(this, &MergeDebugWindow::ListChunks);
    spawnUnitButton->OnClick.Add(this, &MergeDebugWindow::SpawnUnit);
    clearAllButton->OnClick.Add(this, &MergeDebugWindow::ClearBoard);
    completeSequence->OnClick.Add(this, &MergeDebugWindow::CompleteSequence);
}

// The dropdown index is a position in SavedBranchStates(), so the names must be listed in that
// same order. A state with three chunks offers 0, 1 and 2.
void MergeDebugWindow::ListChunks(int stateIndex) {
    const size_t count =
        CustomGenerator::Instance()->GetChunksByEvolutionState(SavedBranchStates().at(stateIndex)).size();
    std::vector<std::string> numbers;
    for (size_t i = 0; i < count; ++i) numbers.push_back(std::to_string(i));
    chunkIndexDropdown->SetOptions(std::move(numbers));
}

void MergeDebugWindow::SpawnUnit() const {
    MergeManager& board = MergeManager::Instance();
    const bool wasSkipping = board.ShouldSkipCutScene();
    // Cutscenes are skipped for this one unit; the former setting comes back below.
    board.SetShouldSkipCutScene(true);
    board.CreateUnit(Clock::Now(), evolutionStateDropdown->Value(), chunkIndexDropdown->Value(), /*slot=*/nullptr,
                     /*canPlaySpawnEffect=*/true, /*shouldInstantiate=*/true, /*shouldSpawnEgg=*/false);
    board.SetShouldSkipCutScene(wasSkipping);
}

void MergeDebugWindow::ClearBoard() const {
    // The board's own records and the saved list are both emptied, so the reloaded scene has no
    // units to bring back from either.
    MergeManager::Instance().ClearUnitsInfo();
    ProgressManager::SetSavedUnitsList({});
    ReloadGameScene();
}

void MergeDebugWindow::CompleteSequence() {
    ProgressManager::SetCanShowMuseum(true);
    ProgressManager::SetShouldShowRestart(true);
    ProgressManager::SetCanShowRestart(true);
    ProgressManager::SetMuseumUnitsCount(ProgressManager::MuseumUnitsCount() + 1);
    // The count is read again after the increment, so the room is shown with the new unit
    // included.
    SuperCreaturesRoomController::Instance().ShowRoom(/*shouldShowNewUnitWindow=*/true,
                                                      ProgressManager::MuseumUnitsCount());
}

}  // namespace game
