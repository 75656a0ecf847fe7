/*
 * Maps the first branch, repeated pass after pass, onto a numbered road and works out the DNA
 * rewards from a place on it. Progress is kept in stored values: a pass count and two flags, one
 * for a reward still due and one for a pass still to begin. Completing a state only sets the
 * flags; they are settled later, here on creation or by the road map's scroll.
 */
#include "meta/evolution/road_map/road_map_manager.h"

#include "core/config/ab_test_controller.h"
#include "core/config/json_helper.h"
#include "core/progress/progress_manager.h"
#include "meta/evolution/states/rare_state_manager.h"
#include "world/road/custom_generator.h"

namespace game {

REGISTER(RoadMapManager);

void RoadMapManager::OnCreate() {
    // Settles a reward that was still due when the game or the last manager ended. Clearing the
    // flag keeps the next manager from paying it again.
    if (IsNeedCompleteEvolutionState()) {
        ProgressManager::AddDnk(GetDnkCountAfterOpenState(GetCurrentEvolutionStateInRoadMap()));
        SetIsNeedCompleteEvolutionState(false);
    }
    BeginNextPassIfDue();
}

const std::vector<EvolutionState>& RoadMapManager::SequenceStates() const {
    if (sequenceStates.empty()) sequenceStates = CustomGenerator::GetBranch(1).states;
    return sequenceStates;
}

const RoadMapRemoteInfo& RoadMapManager::CurrentRoadMapRemoteInfo() const {
    if (!currentRoadMapRemoteInfo)
        currentRoadMapRemoteInfo = JsonHelper::GetFromJson(AbTestController::RoadMapRemoteInfo(), roadMapRemoteInfo);
    return *currentRoadMapRemoteInfo;
}

int RoadMapManager::IndexOf(EvolutionState state) const {
    const auto found = std::ranges::find(SequenceStates(), state);
    return found == SequenceStates().end() ? -1 : static_cast<int>(found - SequenceStates().begin());
}

EvolutionStateInRoadMap RoadMapManager::GetCurrentEvolutionStateInRoadMap() const {
    return {ProgressManager::EvolutionStateInBranch(), CurrentReplyCount()};
}

// With states A, B, C: B in pass 0 leads to C in pass 0, and C in pass 0 to A in pass 1. A state
// off the road is followed by itself in the next pass.
EvolutionStateInRoadMap RoadMapManager::GetNextStateInfo(EvolutionStateInRoadMap position) const {
    const int index = IndexOf(position.state);
    if (index < 0) return {position.state, position.replyCount + 1};
    if (index + 1 == std::ssize(SequenceStates())) return {SequenceStates().front(), position.replyCount + 1};
    return {SequenceStates()[index + 1], position.replyCount};
}

EvolutionStateInRoadMap RoadMapManager::GetPreviousStateInfo(EvolutionStateInRoadMap position) const {
    const int index = IndexOf(position.state);
    if (index > 0) return {SequenceStates()[index - 1], position.replyCount};
    // The first state of pass 1 follows the last of pass 0. Anything else left here has no
    // predecessor and gets the default place, which callers compare against.
    if (index == 0 && position.replyCount > 0) return {SequenceStates().back(), position.replyCount - 1};
    return {};
}

bool RoadMapManager::IsCompletedState(EvolutionStateInRoadMap position, EvolutionState mainState) const {
    // Another pass settles it by itself; within the same pass the order in the branch does, and
    // the main state does not count as completed.
    if (position.replyCount != CurrentReplyCount()) return position.replyCount < CurrentReplyCount();
    const auto& states = SequenceStates();
    return std::ranges::find(states, position.state) < std::ranges::find(states, mainState);
}

int RoadMapManager::Grown(int base, EvolutionStateInRoadMap position, int step) const {
    // With 10 states, index 3 in pass 2 is place 23; a base of 5 and a step of 10 then give 5 + 2
    // = 7. The sum is clamped while still 64 bits wide, so a huge pass count cannot wrap when
    // narrowed.
    const int64_t place = IndexOf(position.state) + std::ssize(SequenceStates()) * position.replyCount;
    const int64_t reward = base + (step == 0 ? 0 : place / step);
    return static_cast<int>(Clamp<int64_t>(reward, -StoredCount::HIGHEST, StoredCount::HIGHEST));
}

int RoadMapManager::GetDnkCountAfterOpenState(EvolutionStateInRoadMap position) const {
    const RoadMapRemoteInfo& info = CurrentRoadMapRemoteInfo();
    return Grown(info.dnkCountForOpenState, position, info.statesCountForUpDnkForOpenState);
}

int RoadMapManager::GetCurrentWinDnkCount(EvolutionState state) const {
    const RoadMapRemoteInfo& info = CurrentRoadMapRemoteInfo();
    return Grown(info.dnkCountForCompleteLevel, {state, CurrentReplyCount()}, info.statesCountForUpDnkForCompleteLevel);
}

int RoadMapManager::CurrentDnkByAdsCount() const {
    // The base comes from the ads setting, but it grows at the step used for opening states.
    return Grown(AbTestController::AdsDnkCountOnRoadMapWindow(),
                 {RareStateManager::Instance().RareEvolutionState(), CurrentReplyCount()},
                 CurrentRoadMapRemoteInfo().statesCountForUpDnkForOpenState);
}

void RoadMapManager::EvolutionStateCompleted() {
    // The pass count itself is not raised yet, so the road map can still show the walk out of the
    // finished pass.
    if (ProgressManager::EvolutionStateInBranch() == SequenceStates().back()) SetIsNeedAddReplayCount(true);
    SetIsNeedCompleteEvolutionState(true);
}

void RoadMapManager::BeginNextPassIfDue() {
    // The flag makes repeated calls harmless: one finished pass raises the count by 1, whoever
    // calls first.
    if (!IsNeedAddReplayCount()) return;
    SetCurrentReplyCount(CurrentReplyCount() + 1);
    SetIsNeedAddReplayCount(false);
}

}  // namespace game
