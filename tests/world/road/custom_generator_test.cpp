/*
 * Checks which chunk the road plays for a saved branch, state and index, how it counts progress,
 * and which branch and chunk tables it accepts. Tests that need a position deliver their tables
 * first and then save the position, after which the shared road is asked for its choice. The road
 * and the saved progress are both static state, so the order of these steps decides what is read.
 * The last test instead reads changed fields straight into the road and counts the faults that
 * validation reports.
 */
#include "world/road/custom_generator.h"
#include "core/progress/progress_manager.h"
#include "world/road/new_levels_ab_tests.h"
#include "world/world_test.h"

namespace game {

using enum EvolutionState;

class CustomGeneratorTest : public WorldTest {
protected:
    static CustomGenerator& Road() { return *CustomGenerator::Instance(); }
    static int Count(EvolutionState state) { return static_cast<int>(Road().GetChunksByEvolutionState(state).size()); }

    // The index counts chunks within the state, not along the whole branch.
    static void Save(int branch, EvolutionState state, int index) {
        ProgressManager::SetEvolutionBranchNumber(branch);
        ProgressManager::SetEvolutionStateInBranch(state);
        ProgressManager::SetChunkIndexInBranchesLogic(index);
    }
    // Both settings are overwritten on each call, so neither table lingers from an earlier
    // delivery. The reset comes last, because the road must work from the new strings and not from
    // level info it already holds.
    static void Deliver(const std::string& branches, const std::string& table) {
        SetRemote("evolution_branches_sequence", branches);
        SetRemote("evolution_chunks_by_state", table);
        Road().ResetLevelInfo();
    }

    // Bacteria, Fish, Chest; and Turtle, Frog.
    const std::string twoBranches = R"({"branches": [{"states": [17, 1, 40]}, {"states": [2, 19]}]})";
};

TEST_F(CustomGeneratorTest, ChoosesAPlayableChunkFromAnySavedPosition) {
    struct Position {
        int branch;
        EvolutionState state;
        int index;
    };
    constexpr int PAST_THE_END = 99;
    // Branches count from 1. An index past the end moves on to the next state at index 0, but
    // Chest is passed over: Fish at 99 in branch 1 leads to Turtle in branch 2, and Frog at 99
    // wraps round to Bacteria in branch 1. None stands for the first state and keeps its index, a
    // state foreign to the branch moves on to the next branch, and a negative index becomes 0.
    // Branch 7 keeps its number though just two exist.
    const std::pair<Position, Position> cases[] = {
        {{1, Fish, 1}, {1, Fish, 1}},
        {{2, None, 1}, {2, Turtle, 1}},
        {{1, Bacteria, PAST_THE_END}, {1, Fish, 0}},
        {{1, Fish, PAST_THE_END}, {2, Turtle, 0}},
        {{1, Chest, 2}, {2, Turtle, 0}},
        {{2, Frog, PAST_THE_END}, {1, Bacteria, 0}},
        {{1, Dragon, PAST_THE_END}, {2, Turtle, 0}},
        {{7, Turtle, PAST_THE_END}, {7, Frog, 0}},
        {{1, Bacteria, -3}, {1, Bacteria, 0}},
    };
    Deliver(twoBranches, "");
    for (const auto& [saved, chosen] : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", saved.branch, static_cast<int>(saved.state), saved.index));
        Save(saved.branch, saved.state, saved.index);
        const CreatureChunk* next = &Road().GetChunks();
        EXPECT_EQ(next, Road().GetChunksByEvolutionState(chosen.state).at(chosen.index).Get());
        EXPECT_EQ(Road().CurrentEvolutionState(), chosen.state);
        EXPECT_EQ(Road().CurrentChunkIndex(), chosen.index);
        // The saved branch number follows the choice, while the saved state stays as it was. After
        // Fish at 99 the branch reads 2, yet the state still reads Fish.
        EXPECT_EQ(ProgressManager::EvolutionBranchNumber(), chosen.branch);
        EXPECT_EQ(ProgressManager::EvolutionStateInBranch(), saved.state);
    }
}

TEST_F(CustomGeneratorTest, CountsProgressAlongTheBranches) {
    Deliver(twoBranches, "");
    Save(2, Frog, 1);
    // Frog is the second state, so the whole of Turtle counts, plus the one Frog chunk before
    // index 1.
    EXPECT_EQ(CustomGenerator::CompletedLevelsInCurrentBranch(), Count(Turtle) + 1);
    EXPECT_FALSE(Road().IsBranchCompleted());

    int completed = 0;
    // The player is in branch 2, so branch 1 counts as completed in full, whatever state and index
    // are passed.
    const size_t earlierChunks = CustomGenerator::GetAllChunksByBranchNumber(1, 0, Fish, completed).size();
    EXPECT_EQ(completed, earlierChunks);
    // Index 99 lies far beyond the Turtle chunks, and the count stops at the number there are.
    CustomGenerator::GetAllChunksByBranchNumber(2, 99, Turtle, completed);
    EXPECT_EQ(completed, Count(Turtle));

    Save(2, Frog, Count(Frog));
    EXPECT_TRUE(Road().IsBranchCompleted());
    Save(1, Fish, 0);
    // Branch 2 now lies ahead of the player, so the count must be written as 0 over the value left
    // by the previous call.
    CustomGenerator::GetAllChunksByBranchNumber(2, 1, Frog, completed);
    EXPECT_EQ(completed, 0);
}

TEST_F(CustomGeneratorTest, PlaysTheRemoteTables) {
    // The remote list holds a single chunk, which makes it the last one too. The bonus index 4 is
    // handed back unchanged even though that list ends at index 0.
    Deliver(R"({"branches": [{"states": [17]}]})", R"({"states": [17], "jsonEvolutionChunksPaths": [
        {"chunkPaths": ["states/bacteria/chunk_2"], "bonusLevelIndex": 4}]})");
    EXPECT_EQ(&Road().GetChunks(), Resources::Load<CreatureChunk>("states/bacteria/chunk_2"));
    EXPECT_EQ(Road().GetBonusLevelIndexForState(Bacteria), 4);
    EXPECT_TRUE(CustomGenerator::IsLastChunkInCurrentEvolution());
}

TEST_F(CustomGeneratorTest, KeepsTheAuthoredTablesWhenTheRemoteOnesCannotBePlayed) {
    Deliver("", "");
    const size_t authoredStages = CustomGenerator::GetBranch(1).states.size();
    // In turn: text that does not parse, no branch list, a branch without states, the unknown
    // state 77, and a branch of nothing but Chest.
    for (const char* branches : {"{", "{}", R"({"branches": [{"states": []}]})",
                                 R"({"branches": [{"states": [17, 77]}]})", R"({"branches": [{"states": [40]}]})"}) {
        Deliver(branches, "");
        EXPECT_EQ(CustomGenerator::GetBranch(1).states.size(), authoredStages) << branches;
    }

    // Doubled braces are how fmt writes a literal brace, and the single pairs take the states and
    // the lists.
    const auto table = [](std::string_view states, std::string_view lists) {
        return fmt::format(R"({{"states": [{}], "jsonEvolutionChunksPaths": [{}]}})", states, lists);
    };
    const std::string sound = R"({"chunkPaths": ["states/bacteria/chunk_2"]})";
    // The sound list names chunk_2 and the authored one starts with chunk_0, so the chunk played
    // tells which table won. The tables fail by leaving out state 17, giving two states but one
    // list, repeating a state, listing no chunks, or naming a path that yields no playable chunk.
    for (const std::string& chunks :
         {std::string("{}"), table("1", sound), table("17, 1", sound), table("17, 17", sound + "," + sound),
          table("17", R"({"chunkPaths": []})"), table("17", R"({"chunkPaths": ["../assets/Layers"]})"),
          table("17", R"({"chunkPaths": ["world/spline"]})")}) {
        Deliver(R"({"branches": [{"states": [17]}]})", chunks);
        EXPECT_EQ(&Road().GetChunks(), Resources::Load<CreatureChunk>("states/bacteria/chunk_0")) << chunks;
    }
}

TEST_F(CustomGeneratorTest, RemoteSwitchesThatAreLeftOutAreOff) {
    SetRemote("new_levels_ab_tests", R"({"isHealthBarComponentAvailable": true})");
    SpawnChunk();
    EXPECT_TRUE(NewLevelsAbTests::Instance().IsHealthBarComponentAvailable());
    EXPECT_FALSE(NewLevelsAbTests::Instance().IsNewHuntersComponentAvailable());
}

TEST_F(CustomGeneratorTest, RefusesAnAuthoredRoadThatBreaksItsRules) {
    const auto bacteria = [](int bonusLevelIndex) {
        return Json::parse(fmt::format(R"({{"evolutionBranches": {{"branches": [{{"states": [17, 40]}}]}},
            "chunksByState": {{"defaultChunksByState": {{
                "Bacteria": {{"bonusLevelIndex": {}, "chunks": ["@states/bacteria/chunk_0", "@states/bacteria/chunk_1"]}},
                "Chest": {{"bonusLevelIndex": -1, "chunks": ["@states/chest/chunk_0"]}}}}}}}})",
                                       bonusLevelIndex));
    };
    // With two Bacteria chunks, bonus index 1 is the last valid one and 2 is a fault. Chest shows
    // that -1 is accepted, while -2 is not.
    const std::pair<Json, size_t> cases[] = {
        {Json::parse(R"({"evolutionBranches": {"branches": [{"states": [17, 1, 40]}]}})"), 0},
        {Json::parse(R"({"evolutionBranches": {"branches": [{"states": [17, 1, 40]}, {"states": [17, 1]}]}})"), 1},
        {bacteria(1), 0},
        {bacteria(2), 1},
        {bacteria(-2), 1},
    };
    for (const auto& [changes, faultCount] : cases) {
        ReadContext context;
        FieldsOf(Road()).Read(Reader(changes, context));
        Faults faults("road");
        Road().Validate(faults);
        EXPECT_EQ(TakeErrors().size(), faultCount) << changes.dump();
        // The changes were read into the shared road itself, so it is unloaded before the next
        // case reads its own.
        Resources::UnloadAll();
    }
}

}  // namespace game
