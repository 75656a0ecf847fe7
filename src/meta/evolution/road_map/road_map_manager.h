#pragma once

#include "core/game.h"
#include "core/progress/stored_values.h"
#include "core/singletons/singleton.h"
#include "meta/evolution/road_map/evolution_state_in_road_map.h"

namespace game {

// Each reward is its base, plus 1 for every so many places along the road. A step of 0 adds nothing.
struct RoadMapRemoteInfo {
    int dnkCountForOpenState = 0;
    int statesCountForUpDnkForOpenState = 0;
    int dnkCountForCompleteLevel = 0;
    int statesCountForUpDnkForCompleteLevel = 0;

    RECORD(dnkCountForOpenState, statesCountForUpDnkForOpenState, dnkCountForCompleteLevel,
           statesCountForUpDnkForCompleteLevel);
};

// The first branch repeated pass after pass, and the DNA rewards that grow along it.
// A completed state is paid for once: by the road map's animation, or else when the next manager is created.
class RoadMapManager : public Singleton<RoadMapManager> {
public:
    int CurrentReplyCount() const { return CURRENT_REPLIES_COUNT_KEY.Get(); }
    void SetCurrentReplyCount(int count) { CURRENT_REPLIES_COUNT_KEY.Set(count); }
    bool IsNeedCompleteEvolutionState() const { return IS_NEED_ADD_DNK_FOR_COMPLETE_STATE_KEY.Get(); }
    void SetIsNeedCompleteEvolutionState(bool isNeeded) { IS_NEED_ADD_DNK_FOR_COMPLETE_STATE_KEY.Set(isNeeded); }
    bool IsNeedAddReplayCount() const { return IS_NEED_ADD_REPLAY_COUNT_KEY.Get(); }
    void SetIsNeedAddReplayCount(bool isNeeded) { IS_NEED_ADD_REPLAY_COUNT_KEY.Set(isNeeded); }

    // Both are read once.
    const std::vector<EvolutionState>& SequenceStates() const;
    const RoadMapRemoteInfo& CurrentRoadMapRemoteInfo() const;

    EvolutionStateInRoadMap GetCurrentEvolutionStateInRoadMap() const;
    EvolutionStateInRoadMap GetNextStateInfo(EvolutionStateInRoadMap position) const;
    // No place before the start of the road, and before a state that is not on it.
    EvolutionStateInRoadMap GetPreviousStateInfo(EvolutionStateInRoadMap position) const;
    bool IsCompletedState(EvolutionStateInRoadMap position, EvolutionState mainState) const;

    int GetDnkCountAfterOpenState(EvolutionStateInRoadMap position) const;
    int GetCurrentWinDnkCount(EvolutionState state) const;
    int CurrentDnkByAdsCount() const;

    // Notes that the saved state's reward is due, and after the last state also the next pass.
    void EvolutionStateCompleted();
    void BeginNextPassIfDue();

private:
    static constexpr StoredCount CURRENT_REPLIES_COUNT_KEY{"current_replies_count"};
    static constexpr StoredFlag IS_NEED_ADD_DNK_FOR_COMPLETE_STATE_KEY{"is_need_add_dnk_for_complete_state"};
    static constexpr StoredFlag IS_NEED_ADD_REPLAY_COUNT_KEY{"is_need_add_teply_count_key"};

    void OnCreate() override;
    int IndexOf(EvolutionState state) const;  // -1 off the road
    int Grown(int base, EvolutionStateInRoadMap position, int step) const;

    RoadMapRemoteInfo roadMapRemoteInfo;

    mutable std::optional<RoadMapRemoteInfo> currentRoadMapRemoteInfo;
    mutable std::vector<EvolutionState> sequenceStates;

    AUTHORED(RoadMapManager, Component, roadMapRemoteInfo);
};

}  // namespace game
