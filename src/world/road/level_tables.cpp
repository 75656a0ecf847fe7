/*
 * Turns the remote text form of the chunk table into loaded templates, all or nothing. One bad
 * path, empty stage, repeated stage or mismatch in list lengths discards the whole remote table,
 * and CreateObject then leaves the table it already holds untouched.
 */
#include "world/road/level_tables.h"

#include "core/config/json_helper.h"
#include "world/chunks/creature_chunk.h"

namespace game {

namespace {

std::optional<Chunks> LoadStage(const CreatureChunkPaths& paths) {
    Chunks stage{.chunks = {}, .bonusLevelIndex = paths.bonusLevelIndex};
    for (const std::string& path : paths.chunkPaths) {
        CreatureChunk* chunk = Resources::Load<CreatureChunk>(path);
        if (!chunk) return std::nullopt;
        stage.chunks.emplace_back(chunk);
    }
    if (stage.chunks.empty()) return std::nullopt;
    return stage;
}

}  // namespace

std::optional<ChunkTable> JsonStates::LoadTable() const {
    if (states.empty() || states.size() != jsonEvolutionChunksPaths.size()) return std::nullopt;
    ChunkTable table;
    for (size_t i = 0; i < states.size(); ++i) {
        std::optional<Chunks> stage = LoadStage(jsonEvolutionChunksPaths[i]);
        // The second member of the emplace result is false for a state that is already in the
        // table, so a repeated stage rejects everything.
        if (!stage || !table.emplace(states[i], std::move(*stage)).second) return std::nullopt;
    }
    return table;
}

void ChunksByState::CreateObject(std::string_view value) {
    const std::optional<JsonStates> parsed = JsonHelper::GetFromJson<JsonStates>(value);
    if (std::optional<ChunkTable> table = parsed ? parsed->LoadTable() : std::nullopt) {
        defaultChunksByState = std::move(*table);
    }
}

}  // namespace game
