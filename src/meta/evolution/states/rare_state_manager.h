#pragma once

#include "core/game.h"
#include "core/progress/stored_values.h"
#include "core/singletons/singleton.h"
#include "meta/evolution/states/rare_state_info.h"

namespace game {

// The rare states: which there are, which were offered and bought, and how far the player is through one.
class RareStateManager : public Singleton<RareStateManager> {
public:
    // The remote list, or else the authored one. Read once.
    const game::RareStates& CurrentRareStates() const;
    const std::vector<RareStateInfo>& RareStates() const { return CurrentRareStates().rareStateInfos; }

    // Rare levels are switched off: the request is stored, and play goes on along the road.
    bool IsRareChunksActive() const { return false; }
    void SetIsRareChunksActive(bool isActive) { IS_RARE_CHUNKS_KEY.Set(isActive); }
    EvolutionState RareEvolutionState() const { return RARE_CHUNK_EVOLUTION_STATE_KEY.Get(); }
    void SetRareEvolutionState(EvolutionState state) { RARE_CHUNK_EVOLUTION_STATE_KEY.Set(state); }
    int RareChunkIndex() const { return RARE_CHUNK_INDEX_KEY.Get(); }
    void SetRareChunkIndex(int index) { RARE_CHUNK_INDEX_KEY.Set(index); }
    bool IsCurrentRareLevelCompleted() const;
    bool IsCurrentRareLevelLast() const;
    int GetDnkCountForCompleteRareState(EvolutionState state) const;

    static std::string SavedKeyForRareChunk(EvolutionState state);
    bool IsRareStateOpened(EvolutionState state) const;
    bool IsAllStatesOpened() const;
    // Also true for the first of the list.
    bool IsPreviousRareChunkOpen(EvolutionState state) const;
    bool IsPreviousRareChunkOpen(const RareStateInfo& info) const { return IsPreviousRareChunkOpen(info.state); }
    bool CanBuyRareChunk(EvolutionState state) const;
    // Takes the price. False, and nothing changes, for a state that is not listed, already bought or too dear.
    bool TryOpenRareChunks(EvolutionState state);

    // Each state is offered once.
    bool IsAlertForBuyStateActive(EvolutionState state) const;
    void DisableAlertForBuyState(EvolutionState state);
    // Finds the first state that the player can afford and has not been offered.
    bool IsAlertForBuyRareStateActive(RareStateInfo& found) const;

private:
    static constexpr StoredEnum<EvolutionState> RARE_CHUNK_EVOLUTION_STATE_KEY{"rare_chunk_evolution_state"};
    static constexpr StoredCount RARE_CHUNK_INDEX_KEY{"rare_chunk_index"};
    static constexpr StoredFlag IS_RARE_CHUNKS_KEY{"is_rare_chunks"};
    static constexpr std::string_view IS_RARE_LEVEL_OPENED_PREFIX = "is_rare_chunks_opened_";
    static constexpr std::string_view CAN_BUY_RARE_STATE_ALERT_PREFIX_KEY = "can_buy_rare_state_alert_";

    const RareStateInfo* Find(EvolutionState state) const;
    std::optional<int> ChunksLeft() const;

    game::RareStates rareStates;

    mutable std::optional<game::RareStates> currentRareStates;

    AUTHORED(RareStateManager, Component, rareStates);
};

}  // namespace game
