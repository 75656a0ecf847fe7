/*
 * Checks one config file and gathers what is wrong under the file's label. Every readable file has
 * its references to other config files followed; three tables, known by their path, are also
 * compared with what CustomGenerator holds. CustomGenerator must therefore be available when those
 * are checked.
 */
#include "harness/check/config_check.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "core/config/json_helper.h"
#include "core/extensions/lists.h"
#include "harness/bot/peek.h"
#include "world/chunks/creature_chunk.h"
#include "world/road/creature_food_info.h"
#include "world/road/custom_generator.h"

namespace harness {

namespace {

void RequireConfigFile(const std::string& name, Faults& faults) {
    // Resources are looked up without their extension, so "tables/a.json" is sought as "tables/a".
    faults.Require(Resources::Find("config", std::filesystem::path(name).replace_extension().string()) != nullptr,
                   fmt::format("there is no config/{}", name));
}

// Descends through arrays and objects alike, but looks only at the values of an object, not at its
// keys.
void RequireNamedTables(const Json& json, Faults& faults) {
    if (json.is_structured()) {
        for (const Json& child : json) RequireNamedTables(child, faults);
    } else if (json.is_string() && json.get_ref<const std::string&>().starts_with('@')) {
        RequireConfigFile(json.get<std::string>().substr(1), faults);
    }
}

const ChunkTable& AuthoredChunks() {
    return Peek<ChunksByState>(*CustomGenerator::Instance(), "chunksByState").defaultChunksByState;
}

void CheckBranches(const std::string& text, Faults& faults) {
    const auto& authored = Peek<Branches>(*CustomGenerator::Instance(), "evolutionBranches");
    faults.Require(JsonHelper::GetFromJson<Branches>(text) == authored,
                   "the branches differ from those of assets/CustomGenerator.json");
}

void CheckChunks(const std::string& text, Faults& faults) {
    const std::optional<ChunkTable> table = JsonHelper::GetFromJson<JsonStates>(text, {}).LoadTable();
    faults.Require(table.has_value(), "the lists must pair up, and every path must name a chunk");
    // Without a table there is nothing to compare, and the fault is already noted.
    if (!table) return;
    for (const EvolutionState state : EnumValues<EvolutionState>()) {
        const Chunks* listed = Extensions::ValueOrNone(*table, state);
        const Chunks* authored = Extensions::ValueOrNone(AuthoredChunks(), state);
        // When one side lacks the state, the pointers themselves are compared: they are equal only
        // if both are null, so a state missing on one side is a fault and one missing on both is
        // not.
        faults.Require(listed && authored ? *listed == *authored : listed == authored,
                       fmt::format("{} differs from assets/CustomGenerator.json", EnumName(state)));
    }
}

// A goal far from the chunk's own is one that was forgotten when the level changed.
void CheckGoals(const std::string& text, Faults& faults) {
    constexpr float LARGEST_CHANGE = 0.25f;
    const auto overrides = JsonHelper::GetFromJson<CreatureFoodInfo>(text, {});
    // With no goals the loop below would pass without checking anything.
    faults.Require(!overrides.creatureFoodInfo.empty(), "no goal can be read");
    for (const auto& [state, goals] : overrides.creatureFoodInfo) {
        const Chunks* stage = Extensions::ValueOrNone(AuthoredChunks(), state);
        for (const auto& [index, goal] : goals.levelFoodInfo) {
            // The index is tested before the chunk is read; one outside the list fails below
            // whatever its goal.
            const bool isOnRoad = stage && index >= 0 && index < std::ssize(stage->chunks);
            const int own = isOnRoad ? stage->chunks[index]->CreaturesEatenForWin() : 0;
            // A chunk's own goal of 20 allows 15 to 25, and one of 10 allows 8 to 12. An own goal
            // of 0 allows only 0.
            faults.Require(
                isOnRoad && static_cast<float>(std::abs(goal - own)) <= LARGEST_CHANGE * static_cast<float>(own),
                fmt::format("{} {}: a goal must be within a quarter of its chunk's own", EnumName(state), index));
        }
    }
}

}  // namespace

void CheckConfig(const ResourceFile& file) {
    Json json;
    if (!file.ReadJson(json)) return;
    Faults faults(file.Label());
    RequireNamedTables(json, faults);
    // This name is written without the leading "@", so the walk above does not catch it.
    if (json.contains("extends") && json["extends"].is_string()) RequireConfigFile(json["extends"], faults);
    // The tables are turned back into text because JsonHelper reads them from a string.
    if (file.Path() == "tables/evolution_branches_sequence") CheckBranches(DumpJson(json), faults);
    if (file.Path() == "tables/evolution_chunks_by_state") CheckChunks(DumpJson(json), faults);
    if (file.Path() == "tables/creature_food_info") CheckGoals(DumpJson(json), faults);
}

}  // namespace harness
