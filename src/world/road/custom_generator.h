#pragma once

#include "core/game.h"
#include "core/singletons/data_asset_singleton.h"
#include "world/road/level_tables.h"

namespace game {

class BaseLevel;
struct BaseLevelInfo;

// The road of levels: branches of stages, and the chunks of each stage. Chooses the next level from the saved position.
//
// Both tables come from the remote configuration, or are the authored ones when that has none that can be played.
// Branch numbers start at 1, and one outside the list counts as the nearest inside it.
class CustomGenerator : public DataAssetSingleton<CustomGenerator> {
public:
    Handle<BaseLevel> baseLevel;
    bool isTestLevel = false;  // every level is `testChunk`
    Handle<CreatureChunk> testChunk;

    // The template of the next level. Moves the saved branch number on when its branch is played through.
    CreatureChunk& GetChunks();
    BaseLevelInfo GetLevelInfo(const BaseLevel* levelTemplate) const;

    // Where on the road the chunk that was chosen last lies.
    EvolutionState CurrentEvolutionState() const { return currentEvolutionState; }
    void SetCurrentEvolutionState(EvolutionState state) { currentEvolutionState = state; }
    int CurrentChunkIndex() const { return currentChunkIndex; }
    void SetCurrentChunkIndex(int index) { currentChunkIndex = index; }
    void IncrementLevel();

    // References into the tables hold until ResetLevelInfo().
    const std::vector<EvolutionBranch>& CurrentEvolutionBranches();
    const ChunkTable& CurrentChunksByState();
    Branches LoadEvolutionBranchesFromRemote(std::string_view jsonValue) const;
    ChunkTable LoadChunksByEvolutionStateFromJson(std::string_view value) const;
    void ResetLevelInfo();

    // A stage that is not in the table has no chunks and the bonus index -1.
    const std::vector<Handle<CreatureChunk>>& GetChunksByEvolutionState(EvolutionState state);
    int GetBonusLevelIndexForState(EvolutionState evolutionState);

    // None after the last stage, and for one that is not listed.
    static EvolutionState NextState(const std::vector<EvolutionState>& states, EvolutionState currentState);
    EvolutionState NextStateInBranchesLogic(int branchNumber, EvolutionState currentState);
    bool IsCurrentEvolutionCompleted();
    bool IsBranchCompleted();

    // The test switch picks the chunk and nothing else: the rest of the game treats the level as an ordinary one.
    bool IsTestLevel() const { return false; }
    void SetIsTestLevel(bool value) { isTestLevel = value; }

    static int BranchesCount();
    static const EvolutionBranch& GetBranch(int branchNumber);
    static bool IsLastChunkInCurrentEvolution();
    static const std::vector<Handle<CreatureChunk>>& GetCurrentEvolutionChunks(int& completedChunks);
    static int CompletedLevelsInCurrentBranch();
    static std::vector<Handle<CreatureChunk>> GetAllChunksByBranchNumber(int branchNumber, int chunkIndex,
                                                                         EvolutionState currentEvolutionState,
                                                                         int& completedChunksCount);
    static EvolutionState GetNextStateOnBranchedLogic();
    static EvolutionState GetCurrentStateOnBranchedLogic();

    void Validate(Faults& faults) const override;

private:
    void LoadTables();
    int ChunkCount(EvolutionState state);
    int SavedBranchNumber();
    int ChunksBefore(int branchNumber, EvolutionState state, int chunksIntoState);
    void MoveToPlayableChunk();
    EvolutionState EnterNextBranch();
    CreatureChunk& ChunkOfCurrentState(int index);

    ChunksByState chunksByState;
    Branches evolutionBranches;

    Branches currentEvolutionBranches;
    ChunkTable currentChunksByState;
    EvolutionState currentEvolutionState = EvolutionState::None;
    int currentChunkIndex = 0;

    AUTHORED(CustomGenerator, Asset, baseLevel, isTestLevel, testChunk, chunksByState, evolutionBranches);
};

}  // namespace game
