#pragma once

#include "core/game.h"
#include "meta/merge/board/saved_unit_info.h"

namespace game {

class MergeTables;
class UnitRoad;

// Makes a board that was saved by another version, or under another configuration, fit the present one.
// Units that cannot stay are paid for.
class SavedBoardRepair {
public:
    // `levelReward` is that of the main unit, which chests are valued by.
    SavedBoardRepair(const UnitRoad& unitRoad, const MergeTables& mergeTables, float levelReward)
        : road(unitRoad), tables(mergeTables), mainLevelReward(levelReward) {}

    // Afterwards every unit is on the road and has a slot of its own.
    void FixVersionsConflicts(std::vector<SavedUnitInfo>& units, int slotCount) const;

private:
    void MoveOntoRoad(SavedUnitInfo& unit) const;
    void SellSurplus(std::vector<SavedUnitInfo>& units, int slotCount) const;
    void SellChests(std::vector<SavedUnitInfo>& units) const;
    float ValueOf(const SavedUnitInfo& unit) const;

    const UnitRoad& road;
    const MergeTables& tables;
    float mainLevelReward;
};

}  // namespace game
