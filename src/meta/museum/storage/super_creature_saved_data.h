#pragma once

#include "core/evolution/evolution_state.h"
#include "core/game.h"

namespace game {

// Which parts of one super creature the player has. One that was never stored has no parts.
struct SuperCreatureSavedData {
    std::vector<bool> superCreaturePartCompleted;
    EvolutionState CreatureState = EvolutionState::None;  // not stored: it is in the key

    int PartsCount() const { return static_cast<int>(superCreaturePartCompleted.size()); }
    int CompletedPartsCount() const;
    bool IsCollected() const { return CompletedPartsCount() == PartsCount(); }
    int GetFirstInCompletedPartIndex() const;  // -1 when none is missing
    // Marks so many parts in a row, from the first that is missing, and saves.
    void PartCollected(int partCount);

    RECORD(superCreaturePartCompleted);
};

}  // namespace game
