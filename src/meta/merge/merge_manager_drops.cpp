/*
 * Decides what happens when the player lets go of a unit. Place finds the nearest open slot and
 * its occupant, then sells, settles, merges or refuses the unit, and saves the board whatever the
 * outcome. The held unit is kept in `currentUnit`, which selling and removing act on. A merge
 * removes both units and has CreateUnit put the result on the freed slot, except for two units at
 * the end of the road, which add to the museum instead.
 */
#include "meta/merge/merge_manager.h"

#include "core/config/ab_test_controller.h"
#include "core/haptics/haptics_manager.h"
#include "core/progress/progress_manager.h"
#include "meta/merge/board/saved_unit_info.h"
#include "meta/merge/income/board_wallet.h"
#include "meta/merge/units/merge_chest.h"
#include "meta/museum/super_creatures_room_controller.h"
#include "publisher/facade/quor_kit_controller.h"
#include "publisher/facade/tutorial_logs_manager.h"

namespace game {

void MergeManager::TakeUnit(UnitInfo& unit) {
    if (!board.EntryOf(&unit)) return;
    currentUnit = unit;
    board.Lift(unit);
}

void MergeManager::Place(UnitInfo& unit) {
    if (!board.EntryOf(&unit)) return;
    // Set here as well as in TakeUnit, so that SellUnit has its unit even if this one was never
    // taken.
    currentUnit = unit;
    SceneObject& slot = board.NearestSlot(unit, cachedTransforms);
    UnitInfo* occupant = board.UnitOn(slot);

    // The trash counts only once the main unit's rank differs from the default one. Until then the
    // drop is handled by the nearest slot.
    if (IsOverTrash(unit, slot) && MainRank() != UnitRank()) {
        SellUnit();
    } else if (!occupant || occupant == &unit) {
        // A unit dropped nearest to its own slot finds itself as the occupant and must not try to
        // merge with itself.
        board.Settle(unit, slot);
    } else if (unit.CanMerge(*occupant, mainUnit)) {
        Merge(unit, *occupant, slot);
    } else {
        board.Refuse(unit);
    }
    currentUnit = nullptr;
    SaveUnits();
}

void MergeManager::SellUnit() {
    const std::optional<UnitMergeInfo> entry = board.EntryOf(currentUnit);
    if (!entry) return;
    const auto* chest = dynamic_cast<const MergeChest*>(currentUnit.Get());
    // A chest pays by its progress: a reward of 200 at 0.5 gives 100. Other units return part of
    // their price: 80 at a compensation of 0.25 gives 20.
    const float amount = chest ? chest->Reward() * chest->CompletePercent()
                               : GetCurrentPrice(&*entry) * AbTestController::UnitSellCompensation();
    BoardWallet::Earn(amount, BoardWallet::UNIT_SELL_INCOME);
    HapticsManager::Haptic(HapticPreset::Selection);
    OnUnitSell.Raise(amount);
    PlayEffectOnce(sellEffect, removeUnitTransform->Position());
    // Last, because the amount is read from the unit itself.
    RemoveUnit(true);
}

void MergeManager::RemoveUnit(bool shouldDestroy) {
    if (UnitInfo* unit = std::exchange(currentUnit, nullptr)) board.Remove(*unit, shouldDestroy);
}

bool MergeManager::IsOverTrash(const UnitInfo& unit, const SceneObject& nearestSlot) const {
    const Vector3 position = unit.Owner().Position();
    // On a tie the slot wins.
    return Distance(position, removeUnitTransform->Position()) < Distance(position, nearestSlot.Position());
}

void MergeManager::Merge(UnitInfo& held, UnitInfo& occupant, SceneObject& slot) {
    if (IsLastUnit(held)) return MergeLastUnits(held, occupant, slot);

    const auto [stateIndex, chunk] = held.Rank();
    const bool leavesState = held.IsLastInState();
    // The last chunk of state 1 merges into {2, 0}, while {1, 2} with more chunks after it merges
    // into {1, 3}.
    const UnitRank result = leavesState ? UnitRank{stateIndex + 1, 0} : UnitRank{stateIndex, chunk + 1};
    // Refused while both units are still on the board, so a merge without a result loses nothing.
    if (!road.TemplateOf(result)) return board.Refuse(held);

    // True when the merge leads out of the main unit's own state, and so into a new one for the
    // player.
    const bool evolves = leavesState && stateIndex == MainRank().stateIndex;
    const bool isEgg = held.IsInEgg();
    // Read before Consume destroys the units. Progress of 0.4 and 0.8 gives the new unit 0.6.
    const float completeTimePercent = (held.CompletePercent() + occupant.CompletePercent()) / 2.f;
    ReportMerge(held);
    if (!leavesState) TutorialLogsManager::LogTutorialEvent(TutorialNames::CREATURE_MERGE);
    Consume(held, occupant, slot);
    // Needs the slot that Consume has just freed, as CreateUnit fails on a full board. The spawn
    // effect is off because the merge effect has played. An evolving result gets a spawn time in
    // the past and leaves the stand as it is.
    CreateUnit(evolves ? LongAgo() : Clock::Now(), result.stateIndex, result.chunkIndex, &slot, false, !evolves, isEgg,
               completeTimePercent);
}

// The end of the road: the two become a super creature of the museum, once for each time through it.
void MergeManager::MergeLastUnits(UnitInfo& held, UnitInfo& occupant, const SceneObject& slot) {
    // CanShowRestart is set below, so a second pair is sent back for as long as that flag stays
    // on.
    if (!AbTestController::CanRestartGame() || ProgressManager::CanShowRestart()) {
        board.SendBack(held);
        held.SpawnMaxLevelNotification();
        return;
    }
    Consume(held, occupant, slot);
    ProgressManager::SetCanShowMuseum(true);
    ProgressManager::SetShouldShowRestart(true);
    ProgressManager::SetCanShowRestart(true);
    ProgressManager::SetMuseumUnitsCount(ProgressManager::MuseumUnitsCount() + 1);
    SuperCreaturesRoomController::Instance().ShowRoom(true, ProgressManager::MuseumUnitsCount());
}

void MergeManager::Consume(UnitInfo& held, UnitInfo& occupant, const SceneObject& slot) {
    board.Remove(held, true);
    board.Remove(occupant, true);
    HapticsManager::Haptic(HapticPreset::Selection);
    PlayEffectOnce(mergeEffect, slot.Position());
}

void MergeManager::ReportMerge(const UnitInfo& held) const {
    // Chest numbers start at 1 in the event, while chunk indices start at 0.
    if (road.IsChest(held.Rank())) QuorKitController::TrackEvent(CHEST_MERGE, held.ChunkIndex() + 1);
    if (held.IsInEgg()) TrackTimerMerge(held, "egg");
}

void MergeManager::TrackTimerMerge(const UnitInfo& unit, std::string_view type) const {
    const int count = ProgressManager::TimerUnitMergesCount() + 1;
    ProgressManager::SetTimerUnitMergesCount(count);
    // Each merge is counted and stored, but only the 1st, 5th and 20th send an event.
    if (count != 1 && count != 5 && count != 20) return;
    QuorKitController::TrackEvent(TIMER_MERGE, count, 0,
                                  Format("{0}_{1}", EnumName(road.StateAt(unit.GetEvolutionState())), type));
}

}  // namespace game
