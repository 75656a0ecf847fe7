/*
 * Decides which rare states are open or affordable, sells them, and tells how far the one being
 * played has come. Most questions start with Find, so an unlisted state yields a plain negative
 * answer. Purchases and dismissed alerts are stored as separate flags for each state.
 */
#include "meta/evolution/states/rare_state_manager.h"

#include "core/config/ab_test_controller.h"
#include "core/config/json_helper.h"
#include "core/progress/progress_manager.h"
#include "world/road/custom_generator.h"

namespace game {

REGISTER(RareStateManager);

const RareStates& RareStateManager::CurrentRareStates() const {
    // Parsed on first use and kept, so later calls see the same list.
    if (!currentRareStates) currentRareStates = JsonHelper::GetFromJson(AbTestController::RareStates(), rareStates);
    return *currentRareStates;
}

const RareStateInfo* RareStateManager::Find(EvolutionState state) const {
    const auto found = std::ranges::find(RareStates(), state, &RareStateInfo::state);
    // The pointer leads into the list itself, which lets IsPreviousRareChunkOpen step to the
    // neighbouring entry.
    return found == RareStates().end() ? nullptr : &*found;
}

// The current one included. None unless a listed state is being played.
std::optional<int> RareStateManager::ChunksLeft() const {
    if (!Find(RareEvolutionState())) return std::nullopt;
    const auto& chunks = CustomGenerator::Instance()->GetChunksByEvolutionState(RareEvolutionState());
    // The index counts from 0: of 5 chunks, index 4 leaves 1, the last, and index 5 leaves 0,
    // completed.
    return static_cast<int>(chunks.size()) - RareChunkIndex();
}

bool RareStateManager::IsCurrentRareLevelCompleted() const {
    const std::optional<int> left = ChunksLeft();
    return left && *left <= 0;
}

bool RareStateManager::IsCurrentRareLevelLast() const {
    // An empty optional never equals 1, so this is false when no listed state is played.
    return ChunksLeft() == 1;
}

int RareStateManager::GetDnkCountForCompleteRareState(EvolutionState state) const {
    const RareStateInfo* info = Find(state);
    return info ? info->dnkCountForCompleteState : 0;
}

std::string RareStateManager::SavedKeyForRareChunk(EvolutionState state) {
    // The key holds the enumerator's number, so renumbering would attach purchases to other
    // states.
    return std::string(IS_RARE_LEVEL_OPENED_PREFIX) + std::to_string(static_cast<int>(state));
}

bool RareStateManager::IsRareStateOpened(EvolutionState state) const {
    return CustomPrefs::GetBool(SavedKeyForRareChunk(state));
}

bool RareStateManager::IsAllStatesOpened() const {
    return std::ranges::all_of(RareStates(),
                               [this](const RareStateInfo& info) { return IsRareStateOpened(info.state); });
}

bool RareStateManager::IsPreviousRareChunkOpen(EvolutionState state) const {
    const RareStateInfo* info = Find(state);
    // The first state has no predecessor and passes at once, which also keeps std::prev within the
    // list.
    return info && (info == RareStates().data() || IsRareStateOpened(std::prev(info)->state));
}

bool RareStateManager::CanBuyRareChunk(EvolutionState state) const {
    const RareStateInfo* info = Find(state);
    return info && ProgressManager::DnkCount() >= info->dnkCountForOpen;
}

bool RareStateManager::TryOpenRareChunks(EvolutionState state) {
    if (IsRareStateOpened(state) || !CanBuyRareChunk(state)) return false;
    // The flag is stored before the DNA count changes, so whatever reacts to the new count finds
    // the state opened.
    CustomPrefs::SetBool(SavedKeyForRareChunk(state), true);
    DisableAlertForBuyState(state);
    // Find cannot return null here, as CanBuyRareChunk has passed. A negative price counts as 0
    // and so cannot add DNA.
    ProgressManager::SetDnkCount(ProgressManager::DnkCount() - std::max(Find(state)->dnkCountForOpen, 0));
    return true;
}

bool RareStateManager::IsAlertForBuyStateActive(EvolutionState state) const {
    // The alert is on until it is switched off, hence the default of true.
    return CustomPrefs::GetBool(std::string(CAN_BUY_RARE_STATE_ALERT_PREFIX_KEY) + EnumName(state), true);
}

void RareStateManager::DisableAlertForBuyState(EvolutionState state) {
    CustomPrefs::SetBool(std::string(CAN_BUY_RARE_STATE_ALERT_PREFIX_KEY) + EnumName(state), false);
}

// The first match in list order is copied to found, which stays untouched on false. Opened states
// drop out because buying switches their alert off.
bool RareStateManager::IsAlertForBuyRareStateActive(RareStateInfo& found) const {
    for (const RareStateInfo& info : RareStates()) {
        if (!CanBuyRareChunk(info.state) || !IsAlertForBuyStateActive(info.state)) continue;
        found = info;
        return true;
    }
    return false;
}

}  // namespace game
