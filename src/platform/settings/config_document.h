#pragma once

#include <filesystem>

#include "core/game.h"

namespace game {

// A configuration file as people write it. It may have // comments, and start from another file with
// "extends": "remote.json". A text "@tables/prices.json" stands for that file's JSON, as a text.
// Files that it names are looked for beside it, and then in content/config/.
class ConfigDocument {
public:
    explicit ConfigDocument(std::filesystem::path path) : file(std::move(path)) {}
    static ConfigDocument Shipped(std::string_view name);

    std::string Name() const { return file.string(); }
    // False, with a warning, when this file or one that it extends cannot be read.
    bool Expand(Json& json) const { return Expand(json, 0); }
    // The expanded JSON; failing that, the text as it is, for the receiver to refuse.
    std::string TextToDeliver() const;

private:
    bool Read(Json& json) const;
    bool Expand(Json& json, int depth) const;
    void InsertTables(Json& json) const;
    ConfigDocument Neighbour(std::string_view name) const;

    std::filesystem::path file;
};

}  // namespace game
