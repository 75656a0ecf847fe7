/*
 * Adjusts a list of saved units in place so that a board can be built from it. Ranks are moved
 * onto the road first, because the later steps price units by them. Then the surplus is sold, the
 * slots are put right, and chests are sold if they are switched off.
 */
#include "meta/merge/board/saved_board_repair.h"

#include "core/config/ab_test_controller.h"
#include "meta/merge/board/unit_road.h"
#include "meta/merge/income/board_wallet.h"
#include "meta/merge/tables/merge_tables.h"
#include "meta/merge/units/countdown.h"

namespace game {

namespace {

UnitRank RankOf(const SavedUnitInfo& unit) {
    return {unit.evolutionState, unit.chunkIndex};
}

bool HasEachItsOwnSlot(const std::vector<SavedUnitInfo>& units, int slotCount) {
    std::set<int> taken;
    return std::ranges::all_of(units, [&](const SavedUnitInfo& unit) {
        // The insert fails for a slot already taken, so duplicates are caught as well as slots out
        // of range.
        return unit.transformIndex >= 0 && unit.transformIndex < slotCount && taken.insert(unit.transformIndex).second;
    });
}

}  // namespace

void SavedBoardRepair::FixVersionsConflicts(std::vector<SavedUnitInfo>& units, int slotCount) const {
    for (SavedUnitInfo& unit : units) MoveOntoRoad(unit);
    if (std::ssize(units) > slotCount) SellSurplus(units, slotCount);
    if (!HasEachItsOwnSlot(units, slotCount)) {
        // One bad slot renumbers the whole list: 0, 2, 2 becomes 0, 1, 2. The surplus has to be
        // gone by now, or the numbers would run past the last slot.
        for (int slot = 0; SavedUnitInfo & unit : units) unit.transformIndex = slot++;
    }
    if (!AbTestController::AreChestsEnabled()) SellChests(units);
}

void SavedBoardRepair::MoveOntoRoad(SavedUnitInfo& unit) const {
    const UnitRank rank = road.Nearest(RankOf(unit));
    unit.evolutionState = rank.stateIndex;
    unit.chunkIndex = rank.chunkIndex;
}

void SavedBoardRepair::SellSurplus(std::vector<SavedUnitInfo>& units, int slotCount) const {
    // Highest ranks come first, so the lowest are sold: with 12 slots and 14 units, the last two
    // go. The caller ensures that there are more units than slots, which subspan relies on.
    std::ranges::stable_sort(units, std::greater(), RankOf);
    for (const SavedUnitInfo& unit : std::span(units).subspan(slotCount)) {
        BoardWallet::Earn(ValueOf(unit), BoardWallet::UNIT_SELL_INCOME);
    }
    units.resize(slotCount);
}

void SavedBoardRepair::SellChests(std::vector<SavedUnitInfo>& units) const {
    const auto isChest = [this](const SavedUnitInfo& unit) { return road.IsChest(RankOf(unit)); };
    for (const SavedUnitInfo& unit : units) {
        if (isChest(unit)) BoardWallet::Earn(ValueOf(unit), BoardWallet::UNIT_SELL_INCOME);
    }
    std::erase_if(units, isChest);
}

float SavedBoardRepair::ValueOf(const SavedUnitInfo& unit) const {
    if (!road.IsChest(RankOf(unit))) return tables.PriceOf(road.StateAt(unit.evolutionState), unit.chunkIndex).price;
    const MergeChestInfo* chest = tables.ChestOf(unit.chunkIndex);
    if (!chest) return 0.f;
    const Countdown wait{unit.spawnTime.Value(), chest->chestOpenTime};
    // A chest is worth more the longer it has waited. With a level reward of 100, a coefficient of
    // 2 and a completed share of 0.5, it brings 100.
    return mainLevelReward * chest->rewardCoefficient * wait.CompletePercent();
}

}  // namespace game
