/*
 * Picks one move at a time on a merge board and carries it out with the finger. PlayOnce tries its
 * four kinds of move in a fixed order and stops at the first that succeeds. The moves on single
 * units share `moved`, so a tap or drag that changed nothing is not repeated for as long as this
 * pilot lives.
 */
#include "harness/bot/board_pilot.h"

#include "core/progress/progress_manager.h"
#include "harness/bot/peek.h"
#include "harness/bot/window_buttons.h"
#include "harness/drive/object_report.h"
#include "meta/merge/merge_manager.h"
#include "meta/merge/units/merge_chest.h"

namespace harness {

namespace {

constexpr float PAUSE_BETWEEN_MOVES = 0.35f;

bool IsChest(const UnitInfo& unit) {
    return dynamic_cast<const MergeChest*>(&unit) != nullptr;
}

bool IsFull(const MergeManager& manager) {
    return manager.UnitsInfo().size() >= manager.TransformsToSpawn().size();
}

}  // namespace

bool BoardPilot::MergeOnce(const UnitBoard& board) {
    for (const UnitMergeInfo& held : board.UnitsInfo()) {
        if (moved.contains(held.unitInfo) || IsChest(*held.unitInfo)) continue;
        for (const UnitMergeInfo& other : board.UnitsInfo()) {
            // Only the carried unit is marked as moved, so the one it is dropped on can still be
            // carried later.
            if (other.unitInfo == held.unitInfo || !held.unitInfo->IsLike(*other.unitInfo)) continue;
            Carry(*held.unitInfo, *other.transform);
            return true;
        }
    }
    return false;
}

bool BoardPilot::PlayOnce(MergeManager& manager) {
    return OpenChest(manager) || MergeOnce(manager.Board()) || BuyUnit(manager) || MakeRoom(manager);
}

bool BoardPilot::OpenChest(const MergeManager& manager) {
    for (const UnitMergeInfo& entry : manager.UnitsInfo()) {
        // The insertion comes last, so a chest that cannot open yet stays unmarked and is tried
        // again once it can.
        if (!IsChest(*entry.unitInfo) || !entry.unitInfo->CanOpen() || !moved.insert(entry.unitInfo).second) continue;
        finger.Tap(ScreenPointOf(entry.unitInfo->Owner()).value());
        finger.Wait(PAUSE_BETWEEN_MOVES);
        return true;
    }
    return false;
}

bool BoardPilot::BuyUnit(const MergeManager& manager) {
    if (IsFull(manager) || ProgressManager::CoinsCount() < manager.GetCurrentPrice()) return false;
    // Frames pass during the press, and the manager may be gone after them; the handle tells.
    const Handle<const MergeManager> survivor(manager);
    const size_t before = manager.UnitsInfo().size();
    if (!PressButton(finger, {"spawnButton"})) return false;
    finger.Wait(PAUSE_BETWEEN_MOVES);
    // If the manager is gone this counts as a move, which keeps PlayOnce from handing it to
    // MakeRoom. An unchanged count means that nothing was bought.
    return !survivor || survivor->UnitsInfo().size() != before;
}

// A stone if the coins are there; otherwise the least of the units goes, or failing that a chest that is not ready.
bool BoardPilot::MakeRoom(const MergeManager& manager) {
    if (!IsFull(manager) || ProgressManager::CoinsCount() < manager.GetCurrentPrice()) return false;
    const std::optional<LockedStonesInfo> stone = manager.CheckUnlockStoneInfo();
    if (stone && ProgressManager::CoinsCount() >= stone->unlockPrice && PressButton(finger, {"unlockStoneButton"})) {
        finger.Wait(PAUSE_BETWEEN_MOVES);
        return true;
    }
    UnitInfo* least = nullptr;
    for (const UnitMergeInfo& entry : manager.UnitsInfo()) {
        // With a current price of 10, a unit priced at 8 may go and one priced at 10 may not.
        // Chests skip the price test.
        const bool isOutgrown = IsChest(*entry.unitInfo) || manager.GetCurrentPrice(&entry) < manager.GetCurrentPrice();
        if (!isOutgrown || moved.contains(entry.unitInfo)) continue;
        // Of equal ranks the first one found goes.
        if (!least || entry.unitInfo->Rank() < least->Rank()) least = entry.unitInfo;
    }
    if (least) Carry(*least, *Peek<Handle<SceneObject>>(manager, "removeUnitTransform"));
    return least != nullptr;
}

void BoardPilot::Carry(UnitInfo& unit, const SceneObject& destination) {
    // Marked before the drag, because the unit may no longer exist once the frames of the drag
    // have passed.
    moved.emplace(unit);
    finger.Drag(ScreenPointOf(unit.Owner()).value(), ScreenPointOf(destination).value());
    finger.Wait(PAUSE_BETWEEN_MOVES);
}

}  // namespace harness
