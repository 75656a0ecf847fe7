#pragma once

#include "core/evolution/evolution_state.h"
#include "core/game.h"
#include "meta/merge/units/unit_rank.h"

namespace game {

class CustomGenerator;
class UnitInfo;

// The units of one branch in the order in which merging reaches them. The branch's chests follow its last creature.
class UnitRoad {
public:
    UnitRoad() = default;
    UnitRoad(CustomGenerator& levels, int branchNumber);

    // None outside the branch.
    EvolutionState StateAt(int stateIndex) const;
    // None after the last creature.
    EvolutionState CreatureStateAfter(int stateIndex) const;
    // -1 for a state that the branch lacks.
    int IndexOf(EvolutionState state) const;
    int ChunkCount(int stateIndex) const;
    int ChestStateIndex() const { return chestEvolutionState; }
    bool IsChest(UnitRank rank) const { return rank.stateIndex == chestEvolutionState; }
    bool IsLastCreatureState(int stateIndex) const { return stateIndex == LastCreatureState(); }

    // None when there is no such chunk, or it has no unit.
    UnitInfo* TemplateOf(UnitRank rank) const;
    // Stops at the first unit.
    UnitRank StepBack(UnitRank from, int chunks) const;
    // The rank itself when it is on the road, and otherwise the closest that is.
    UnitRank Nearest(UnitRank rank) const;
    UnitRank NearestCreature(EvolutionState state, int chunkIndex) const;

private:
    int LastCreatureState() const;

    Handle<CustomGenerator> generator;
    std::vector<EvolutionState> evolutionSequence;
    int chestEvolutionState = -1;
};

}  // namespace game
