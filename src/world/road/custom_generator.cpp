/*
 * Chooses the chunk to play on a road of branches, which list stages, which in turn list chunks.
 * GetChunks reads the saved or the rare position, steps past a finished stage or branch, and holds
 * the index within the stage's chunks. The two road tables are loaded on first use and kept until
 * ResetLevelInfo empties them. Saved progress lives in ProgressManager, while
 * currentEvolutionState and currentChunkIndex start from what GetChunks last chose, so helpers
 * that read those two depend on it having run.
 */
#include "world/road/custom_generator.h"

#include "core/config/ab_test_controller.h"
#include "core/config/json_helper.h"
#include "core/extensions/extensions.h"
#include "core/level/base_level.h"
#include "core/modes/bonus/bonus_level_controller.h"
#include "core/progress/progress_manager.h"
#include "meta/evolution/states/rare_state_manager.h"
#include "world/chunks/creature_chunk.h"

namespace game {

REGISTER(CustomGenerator);

namespace {

// The Chest stage closes each branch and holds the board's chests, but is no level.
bool IsPlayable(EvolutionState state) {
    return state != EvolutionState::None && state != EvolutionState::Chest;
}

// A road without branches is refused explicitly, because all_of accepts an empty list. The first
// stage of a branch must be playable, since EnterNextBranch goes straight to it without looking
// further.
bool CanBePlayed(const Branches& road, const ChunkTable& table) {
    const auto hasChunks = [&table](EvolutionState state) {
        const Chunks* stage = Extensions::ValueOrNone(table, state);
        return stage && !stage->chunks.empty();
    };
    return !road.branches.empty() && std::ranges::all_of(road.branches, [&](const EvolutionBranch& branch) {
        return !branch.states.empty() && IsPlayable(branch.states.front()) &&
               std::ranges::all_of(branch.states, hasChunks);
    });
}

bool AreRareChunksActive() {
    return AbTestController::IsRareStatesAvailable() && RareStateManager::Instance().IsRareChunksActive();
}

int SavedChunkIndex() {
    // A negative saved index counts as the first chunk.
    return std::max(ProgressManager::ChunkIndexInBranchesLogic(), 0);
}

}  // namespace

CreatureChunk& CustomGenerator::GetChunks() {
    // A test chunk passes over all progress. Only the stage is taken from it, and
    // currentChunkIndex keeps its value.
    if (isTestLevel && testChunk) {
        currentEvolutionState = testChunk->EvolutionStage();
        return *testChunk;
    }
    const bool isRare = AreRareChunksActive();
    currentChunkIndex = isRare ? RareStateManager::Instance().RareChunkIndex() : SavedChunkIndex();
    currentEvolutionState =
        isRare ? RareStateManager::Instance().RareEvolutionState() : ProgressManager::EvolutionStateInBranch();

    // Goes back to the chunk before the stored index, so 3 gives chunk 2. Returning here also
    // keeps MoveToPlayableChunk from moving the stage or the branch on.
    if (BonusLevelController::IsBonusLevelAfterLevelEnd()) return ChunkOfCurrentState(currentChunkIndex - 1);
    // A rare position does not follow the branches. When its index runs past the stage, the clamp
    // in ChunkOfCurrentState holds it on the last chunk.
    if (!isRare) MoveToPlayableChunk();
    return ChunkOfCurrentState(currentChunkIndex);
}

// Keeps the position while the stage has chunks left, and otherwise goes to the first chunk of the
// next playable stage. With 3 chunks, index 2 stays and index 3 moves on. Of these changes only
// the branch number is written to ProgressManager, by EnterNextBranch.
void CustomGenerator::MoveToPlayableChunk() {
    const int branchNumber = SavedBranchNumber();
    const bool isKnownState = CurrentChunksByState().contains(currentEvolutionState);
    // A saved stage that the loaded table lacks gives way to the first of the branch. The index is
    // kept, and the check below applies it to that stage.
    if (currentEvolutionState == EvolutionState::None || !isKnownState) {
        currentEvolutionState = GetBranch(branchNumber).states.front();
    }
    if (IsPlayable(currentEvolutionState) && !IsCurrentEvolutionCompleted()) return;

    const EvolutionState next = NextStateInBranchesLogic(branchNumber, currentEvolutionState);
    // Chest and the end of the list both count as not playable, so either one leads to the next
    // branch.
    currentEvolutionState = IsPlayable(next) ? next : EnterNextBranch();
    currentChunkIndex = 0;
}

EvolutionState CustomGenerator::EnterNextBranch() {
    // Branch numbers start at 1, so the 1 is added after the modulo. With 3 branches, 1 leads to
    // 2, 2 to 3, and 3 back to 1.
    const int next = SavedBranchNumber() % BranchesCount() + 1;
    ProgressManager::SetEvolutionBranchNumber(next);
    return GetBranch(next).states.front();
}

CreatureChunk& CustomGenerator::ChunkOfCurrentState(int index) {
    const auto& chunks = GetChunksByEvolutionState(currentEvolutionState);
    // With 4 chunks, index 6 gives the last one, 3, and -1 gives 0. The max is outermost so that
    // an empty stage yields 0 and not -1, and at() then throws.
    return *chunks.at(std::max(std::min(index, ChunkCount(currentEvolutionState) - 1), 0));
}

BaseLevelInfo CustomGenerator::GetLevelInfo(const BaseLevel*) const {
    return {};
}

void CustomGenerator::IncrementLevel() {
    if (AreRareChunksActive()) {
        RareStateManager& rareStates = RareStateManager::Instance();
        rareStates.SetRareChunkIndex(rareStates.RareChunkIndex() + 1);
    } else {
        ProgressManager::SetChunkIndexInBranchesLogic(SavedChunkIndex() + 1);
    }
    // Raised along with the stored counter, so that IsLastChunkInCurrentEvolution sees the new
    // position before GetChunks runs again.
    ++currentChunkIndex;
}

const std::vector<EvolutionBranch>& CustomGenerator::CurrentEvolutionBranches() {
    // Empty stands for not loaded. LoadTables fills both tables at once, so whichever getter comes
    // first leaves a matching pair.
    if (currentEvolutionBranches.branches.empty()) LoadTables();
    return currentEvolutionBranches.branches;
}

const ChunkTable& CustomGenerator::CurrentChunksByState() {
    if (currentChunksByState.empty()) LoadTables();
    return currentChunksByState;
}

// The two tables must fit each other. As much of the remote pair is used as does.
void CustomGenerator::LoadTables() {
    const Branches remoteBranches = LoadEvolutionBranchesFromRemote(AbTestController::EvolutionBranchesJson());
    const ChunkTable remoteTable = LoadChunksByEvolutionStateFromJson(AbTestController::EvolutionChunksByState());
    const ChunkTable& authoredTable = chunksByState.defaultChunksByState;

    currentEvolutionBranches = evolutionBranches;
    currentChunksByState = authoredTable;
    // The remote branches are taken if either table fits them, and the remote table only if it
    // fits the branches just chosen. Remote branches that fit the authored table alone are
    // therefore used with the authored chunks.
    if (CanBePlayed(remoteBranches, remoteTable) || CanBePlayed(remoteBranches, authoredTable)) {
        currentEvolutionBranches = remoteBranches;
    }
    if (CanBePlayed(currentEvolutionBranches, remoteTable)) currentChunksByState = remoteTable;
}

Branches CustomGenerator::LoadEvolutionBranchesFromRemote(std::string_view jsonValue) const {
    return JsonHelper::GetFromJson(jsonValue, evolutionBranches);
}

ChunkTable CustomGenerator::LoadChunksByEvolutionStateFromJson(std::string_view value) const {
    // Reading into a copy leaves the authored table as it was, for LoadTables to fall back on.
    ChunksByState table = chunksByState;
    table.CreateObject(value);
    // A member of a local is not moved on return by itself, so without the explicit move the whole
    // table would be copied.
    return std::move(table.defaultChunksByState);
}

void CustomGenerator::ResetLevelInfo() {
    // The next getter loads both tables again. References taken from them earlier no longer hold
    // after this.
    currentEvolutionBranches = {};
    currentChunksByState.clear();
}

const std::vector<Handle<CreatureChunk>>& CustomGenerator::GetChunksByEvolutionState(EvolutionState state) {
    // The function returns a reference, so the empty list has to outlive the call.
    static const std::vector<Handle<CreatureChunk>> NO_CHUNKS;
    const Chunks* stage = Extensions::ValueOrNone(CurrentChunksByState(), state);
    return stage ? stage->chunks : NO_CHUNKS;
}

int CustomGenerator::GetBonusLevelIndexForState(EvolutionState evolutionState) {
    const Chunks* stage = Extensions::ValueOrNone(CurrentChunksByState(), evolutionState);
    // An unlisted stage gives -1, which Validate also allows in place of a chunk index.
    return stage ? stage->bonusLevelIndex : -1;
}

int CustomGenerator::ChunkCount(EvolutionState state) {
    return static_cast<int>(GetChunksByEvolutionState(state).size());
}

int CustomGenerator::SavedBranchNumber() {
    // A saved number can lie beyond a road that has become shorter. Number 5 on a road of 3
    // branches is read as 3.
    return Clamp(ProgressManager::EvolutionBranchNumber(), 1, BranchesCount());
}

EvolutionState CustomGenerator::NextState(const std::vector<EvolutionState>& states, EvolutionState currentState) {
    const auto found = std::ranges::find(states, currentState);
    // The distance is 0 when the state is not listed and 1 when it is the last, and both give
    // None.
    return states.end() - found > 1 ? *std::next(found) : EvolutionState::None;
}

EvolutionState CustomGenerator::NextStateInBranchesLogic(int branchNumber, EvolutionState currentState) {
    return NextState(GetBranch(branchNumber).states, currentState);
}

bool CustomGenerator::IsCurrentEvolutionCompleted() {
    // The index equals the count once the last chunk is done, so a stage without chunks is
    // complete from the start.
    return currentChunkIndex >= ChunkCount(currentEvolutionState);
}

bool CustomGenerator::IsBranchCompleted() {
    // Goes by saved progress, not by what GetChunks chose. A branch with Chest still to come is
    // not complete, as its next state is not None.
    return SavedChunkIndex() >= ChunkCount(GetCurrentStateOnBranchedLogic()) &&
           GetNextStateOnBranchedLogic() == EvolutionState::None;
}

int CustomGenerator::BranchesCount() {
    return static_cast<int>(Instance()->CurrentEvolutionBranches().size());
}

const EvolutionBranch& CustomGenerator::GetBranch(int branchNumber) {
    // Numbers start at 1 and the vector at 0. A number out of range gives the nearest branch, so 0
    // gives the first.
    return Instance()->CurrentEvolutionBranches().at(Clamp(branchNumber, 1, BranchesCount()) - 1);
}

bool CustomGenerator::IsLastChunkInCurrentEvolution() {
    CustomGenerator& road = *Instance();
    // With 5 chunks, index 4 is the last, and a larger index counts as last too.
    return road.currentChunkIndex + 1 >= road.ChunkCount(road.currentEvolutionState);
}

const std::vector<Handle<CreatureChunk>>& CustomGenerator::GetCurrentEvolutionChunks(int& completedChunks) {
    CustomGenerator& road = *Instance();
    completedChunks = std::min(road.currentChunkIndex, road.ChunkCount(road.currentEvolutionState));
    return road.GetChunksByEvolutionState(road.currentEvolutionState);
}

// All of the branch's chunks when the stage is not in it.
int CustomGenerator::ChunksBefore(int branchNumber, EvolutionState state, int chunksIntoState) {
    // For stages of 4, 3 and 5 chunks, being 2 chunks into the third gives 4 + 3 + 2 = 9.
    int count = 0;
    for (EvolutionState stage : GetBranch(branchNumber).states) {
        if (stage == state) return count + chunksIntoState;
        count += ChunkCount(stage);
    }
    return count;
}

int CustomGenerator::CompletedLevelsInCurrentBranch() {
    CustomGenerator& road = *Instance();
    const EvolutionState state = GetCurrentStateOnBranchedLogic();
    // Capped at the stage's size, so an index past its end does not count chunks of the next stage
    // as done.
    return road.ChunksBefore(road.SavedBranchNumber(), state, std::min(SavedChunkIndex(), road.ChunkCount(state)));
}

std::vector<Handle<CreatureChunk>> CustomGenerator::GetAllChunksByBranchNumber(int branchNumber, int chunkIndex,
                                                                               EvolutionState currentEvolutionState,
                                                                               int& completedChunksCount) {
    CustomGenerator& road = *Instance();
    std::vector<Handle<CreatureChunk>> chunks;
    for (EvolutionState stage : GetBranch(branchNumber).states)
        Extensions::AddRange(chunks, road.GetChunksByEvolutionState(stage));

    if (branchNumber == road.SavedBranchNumber()) {
        // The parameter hides the member of the same name, so it is the caller's stage that is
        // measured here.
        const int chunksIntoState = std::min(chunkIndex, road.ChunkCount(currentEvolutionState));
        completedChunksCount = road.ChunksBefore(branchNumber, currentEvolutionState, chunksIntoState);
    } else {
        // Goes by number alone: later branches count as untouched and earlier ones as finished.
        // Once the road wraps round to branch 1, the others therefore show 0 again.
        completedChunksCount = branchNumber > road.SavedBranchNumber() ? 0 : static_cast<int>(chunks.size());
    }
    return chunks;
}

EvolutionState CustomGenerator::GetNextStateOnBranchedLogic() {
    return Instance()->NextStateInBranchesLogic(Instance()->SavedBranchNumber(), GetCurrentStateOnBranchedLogic());
}

EvolutionState CustomGenerator::GetCurrentStateOnBranchedLogic() {
    // This is the saved stage. It can differ from currentEvolutionState, which a test chunk, a
    // rare level or MoveToPlayableChunk may set to another.
    return ProgressManager::EvolutionStateInBranch();
}

void CustomGenerator::Validate(Faults& faults) const {
    faults.Require(static_cast<bool>(baseLevel), "baseLevel must name the level's template");
    faults.Require(!isTestLevel || testChunk, "isTestLevel needs a testChunk");
    // LoadTables falls back on this pair without testing it, so it has to be playable as authored.
    faults.Require(CanBePlayed(evolutionBranches, chunksByState.defaultChunksByState),
                   "every branch must begin with a level, and each of its stages must have chunks");
    faults.Require(std::ranges::all_of(evolutionBranches.branches,
                                       [](const EvolutionBranch& branch) {
                                           return !branch.states.empty() &&
                                                  branch.states.back() == EvolutionState::Chest;
                                       }),
                   "every branch must end with the Chest stage, which brings the board its chests");
    for (const auto& [state, stage] : chunksByState.defaultChunksByState) {
        faults.Require(stage.bonusLevelIndex >= -1 && stage.bonusLevelIndex < std::ssize(stage.chunks),
                       fmt::format("the bonusLevelIndex of {} must be -1 or one of its chunks", EnumName(state)));
        for (const Handle<CreatureChunk>& chunk : stage.chunks) {
            // An empty handle is reported here as well, under the same message.
            faults.Require(chunk && chunk->EvolutionStage() == state,
                           fmt::format("a chunk listed under {} belongs to another stage", EnumName(state)));
        }
    }
}

}  // namespace game
