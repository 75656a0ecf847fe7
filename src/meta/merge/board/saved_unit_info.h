#pragma once

#include "core/extensions/strings.h"
#include "core/game.h"

namespace game {

// The spawn time of a unit that never waited in an egg.
inline DateTime LongAgo() {
    return DateTime::FromParts({.year = 2020});
}

// A date inside a saved record.
struct SavedDateTime {
    std::string type = "DateTime";
    std::string iso;  // the packed form

    static SavedDateTime From(DateTime time) { return {.iso = Extensions::ToBinaryString(time)}; }
    DateTime Value() const { return Extensions::ToDateTime(iso, LongAgo()); }

    RECORD(Keyed("__type", type), iso);
};

// One unit of the saved board.
struct SavedUnitInfo {
    int evolutionState = 0;  // an index into the branch, not an EvolutionState
    int chunkIndex = 0;      // of a chest, its kind
    int transformIndex = 0;  // the slot
    SavedDateTime spawnTime;

    RECORD(evolutionState, chunkIndex, transformIndex, spawnTime);
};

}  // namespace game
