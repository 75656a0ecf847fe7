#pragma once

#include "core/evolution/evolution_state.h"
#include "core/game.h"

namespace game {

class CreatureChunk;

// The stages of one branch, in play order.
struct EvolutionBranch {
    std::vector<EvolutionState> states;

    bool operator==(const EvolutionBranch&) const = default;

    RECORD(states);
};

// Branch number n is element n - 1.
struct Branches {
    std::vector<EvolutionBranch> branches;

    bool operator==(const Branches&) const = default;

    RECORD(branches);
};

// The chunk templates of one stage, by chunk index.
struct Chunks {
    std::vector<Handle<CreatureChunk>> chunks;
    int bonusLevelIndex = 0;  // -1 for a stage without a bonus level

    bool operator==(const Chunks&) const = default;

    RECORD(chunks, bonusLevelIndex);
};

using ChunkTable = std::map<EvolutionState, Chunks>;

struct CreatureChunkPaths {
    std::vector<std::string> chunkPaths;
    int bonusLevelIndex = 0;

    RECORD(chunkPaths, bonusLevelIndex);
};

// The remote form of the chunk table: two parallel lists.
struct JsonStates {
    std::vector<EvolutionState> states;
    std::vector<CreatureChunkPaths> jsonEvolutionChunksPaths;

    // Loads every template. None unless the lists pair up, no stage is listed twice or has no chunks, and every path
    // names a chunk template.
    std::optional<ChunkTable> LoadTable() const;

    RECORD(states, jsonEvolutionChunksPaths);
};

// The authored chunk table, which is also the typed form of the remote one.
struct ChunksByState {
    ChunkTable defaultChunksByState;

    std::string GetTextValue() const { return {}; }
    // Replaces the table by the one that the remote text describes, if that is sound.
    void CreateObject(std::string_view value);

    RECORD(defaultChunksByState);
};

}  // namespace game
