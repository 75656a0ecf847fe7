/*
 * Lists the chunks of the road and starts the game in one of them. Stage stores the progress
 * between Start and Boot, because the scene has to find it in place when it boots.
 */
#include "harness/gallery/road_level.h"

#include "core/progress/progress_manager.h"
#include "world/road/custom_generator.h"

namespace harness {

using namespace game;

std::string RoadLevel::Name() const {
    return fmt::format("{}_{}", EnumName(state), chunkIndex);
}

void RoadLevel::Stage(ApplicationSettings settings) const {
    Application::Start(std::move(settings));
    SaveProgress();
    Application::Boot("SampleScene");
}

void RoadLevel::SaveProgress() const {
    static constexpr int LEVELS_BEHIND = 8;  // past the first levels' hints, and far enough for missions
    ProgressManager::SetEvolutionStateInBranch(state);
    ProgressManager::SetChunkIndexInBranchesLogic(chunkIndex);
    // For Bacteria the completed level is left as it was.
    if (state != EvolutionState::Bacteria) ProgressManager::SetSummaryLastCompletedLevel(LEVELS_BEHIND);
}

std::vector<RoadLevel> RoadLevel::All() {
    Application::Start({});
    std::vector<RoadLevel> levels;
    for (const EvolutionState state : CustomGenerator::GetBranch(1).states) {
        const auto count = std::ssize(CustomGenerator::Instance()->GetChunksByEvolutionState(state));
        // The test on the state makes Chest add no levels. A state with 3 chunks adds the indices
        // 0, 1 and 2.
        for (int index = 0; index < count && state != EvolutionState::Chest; ++index) levels.push_back({state, index});
    }
    // Stage needs a game that is not running, so the one started for this list has to end here.
    Application::Quit();
    return levels;
}

}  // namespace harness
