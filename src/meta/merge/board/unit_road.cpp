/*
 * Lays one branch out as a list of states and answers questions about ranks on it, a rank being a
 * state index and a chunk index within that state. The states are copied on construction, while
 * chunks are looked up in the generator at each call. A default road has neither, so its chunk
 * counts are zero and its lookups find nothing.
 */
#include "meta/merge/board/unit_road.h"

#include "meta/merge/units/unit_info.h"
#include "world/chunks/creature_chunk.h"
#include "world/road/custom_generator.h"

namespace game {

UnitRoad::UnitRoad(CustomGenerator& levels, int branchNumber)
    : generator(levels), evolutionSequence(CustomGenerator::GetBranch(branchNumber).states) {
    chestEvolutionState = IndexOf(EvolutionState::Chest);
}

EvolutionState UnitRoad::StateAt(int stateIndex) const {
    const bool isOnRoad = stateIndex >= 0 && stateIndex < std::ssize(evolutionSequence);
    return isOnRoad ? evolutionSequence[stateIndex] : EvolutionState::None;
}

EvolutionState UnitRoad::CreatureStateAfter(int stateIndex) const {
    return stateIndex < LastCreatureState() ? StateAt(stateIndex + 1) : EvolutionState::None;
}

int UnitRoad::IndexOf(EvolutionState state) const {
    const auto found = std::ranges::find(evolutionSequence, state);
    return found == evolutionSequence.end() ? -1 : static_cast<int>(found - evolutionSequence.begin());
}

UnitInfo* UnitRoad::TemplateOf(UnitRank rank) const {
    // ChunkCount is zero without a generator, so this check also guards the call below.
    if (rank.chunkIndex < 0 || rank.chunkIndex >= ChunkCount(rank.stateIndex)) return nullptr;
    const CreatureChunk* chunk = generator->GetChunksByEvolutionState(StateAt(rank.stateIndex))[rank.chunkIndex];
    return chunk ? chunk->MergeTemplate().Get() : nullptr;
}

// Borrows from earlier states, much like a subtraction with carry. From {2, 1} by 3, with four
// chunks in state 1: two steps lead to {1, 3}, one is left, and the result is {1, 2}.
UnitRank UnitRoad::StepBack(UnitRank from, int chunks) const {
    while (from.chunkIndex < chunks) {
        if (from.stateIndex == 0) return {};
        chunks -= from.chunkIndex + 1;
        --from.stateIndex;
        from.chunkIndex = ChunkCount(from.stateIndex) - 1;
    }
    return {from.stateIndex, from.chunkIndex - chunks};
}

UnitRank UnitRoad::Nearest(UnitRank rank) const {
    const int stateIndex = Clamp(rank.stateIndex, 0, static_cast<int>(evolutionSequence.size()) - 1);
    return {stateIndex, Clamp(rank.chunkIndex, 0, std::max(ChunkCount(stateIndex) - 1, 0))};
}

UnitRank UnitRoad::NearestCreature(EvolutionState state, int chunkIndex) const {
    // A state that the branch lacks gives -1, which Nearest raises to 0, and a chest gives the
    // last creature state.
    return Nearest({std::min(IndexOf(state), LastCreatureState()), chunkIndex});
}

int UnitRoad::ChunkCount(int stateIndex) const {
    return generator ? static_cast<int>(generator->GetChunksByEvolutionState(StateAt(stateIndex)).size()) : 0;
}

int UnitRoad::LastCreatureState() const {
    return (chestEvolutionState >= 0 ? chestEvolutionState : static_cast<int>(evolutionSequence.size())) - 1;
}

}  // namespace game
