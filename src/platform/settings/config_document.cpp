/*
 * Reads a configuration file and resolves what it refers to, giving one JSON object. Expand first
 * inserts the tables, then expands the file named by "extends" and lays its own values over that
 * result. Named files are found through Neighbour, which falls back on Shipped.
 */
#include "platform/settings/config_document.h"

#include <nlohmann/json.hpp>

#include "publisher/sdk/io/file_service.h"

namespace game {

namespace {
constexpr int LONGEST_CHAIN = 8;  // of files that extend one another
}

ConfigDocument ConfigDocument::Shipped(std::string_view name) {
    const ResourceFile* entry = Resources::Find("config", std::filesystem::path(name).replace_extension().string());
    const std::filesystem::path* found = entry ? entry->File(".json") : nullptr;
    return ConfigDocument(found ? *found : std::filesystem::path("content/config") / name);
}

ConfigDocument ConfigDocument::Neighbour(std::string_view name) const {
    const std::filesystem::path beside = file.parent_path() / name;
    // A file that names itself, such as a remote.json that extends "remote.json", gets the shipped
    // file of that name instead.
    return beside != file && FileService::Exists(beside) ? ConfigDocument(beside) : Shipped(name);
}

std::string ConfigDocument::TextToDeliver() const {
    Json json;
    return Expand(json) ? DumpJson(json) : ReadWholeFile(file).value_or("");
}

bool ConfigDocument::Read(Json& json) const {
    const std::optional<std::string> text = ReadWholeFile(file);
    std::string error = "cannot be read";
    if (text && ParseJson(*text, json, &error)) return true;
    Log::Warning("{}: {}", Name(), error);
    return false;
}

bool ConfigDocument::Expand(Json& json, int depth) const {
    // Depth is 0 for the first file, so eight steps of "extends" pass and the ninth is refused,
    // which ends a loop of files.
    if (depth > LONGEST_CHAIN) {
        Log::Warning("{}: extends itself", Name());
        return false;
    }
    if (!Read(json) || !json.is_object()) return false;
    // Tables go in before the merge, while their names are still looked up beside the file that
    // wrote them and not beside its base.
    InsertTables(json);
    const Json base = json.value("extends", Json());
    if (!base.is_string()) return true;

    json.erase("extends");
    const Json overrides = std::exchange(json, {});
    if (!Neighbour(base.get<std::string>()).Expand(json, depth + 1)) return false;
    MergeJson(json, overrides);
    return true;
}

void ConfigDocument::InsertTables(Json& json) const {
    if (json.is_structured()) {
        for (Json& child : json) InsertTables(child);
    } else if (json.is_string() && json.get_ref<std::string&>().starts_with('@')) {
        Json table;
        // The table is only read, not expanded, so an "extends" or "@" inside it stays as written.
        // One that cannot be read becomes an empty text.
        json = Neighbour(json.get<std::string>().substr(1)).Read(table) ? DumpJson(table) : "";
    }
}

}  // namespace game
