#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// A save file that SQLite reads but that the store could not write to, as another program or a curious player might
// leave one. Each holds a count of 15 won levels.
struct MisshapenSave {
    std::string_view what;
    std::string_view sql;  // that makes it from an empty file
};

inline constexpr MisshapenSave MISSHAPEN_SAVES[] = {
    {"three columns",
     "CREATE TABLE saved (key TEXT PRIMARY KEY, value, since NOT NULL) WITHOUT ROWID;"
     "INSERT INTO saved VALUES ('last_completed_level', 15, 0);"},
    {"a view", "CREATE VIEW saved AS SELECT 'last_completed_level' AS key, 15 AS value;"},
    {"an aborting trigger",
     "CREATE TABLE saved (key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
     "INSERT INTO saved VALUES ('last_completed_level', 15);"
     "CREATE TRIGGER refuse BEFORE INSERT ON saved BEGIN SELECT RAISE(ABORT, 'refused'); END;"},
    {"no primary key", "CREATE TABLE saved (key TEXT, value); INSERT INTO saved VALUES ('last_completed_level', 15);"},
};

// Puts that save in place of whatever the file held.
void WriteMisshapenSave(const std::filesystem::path& file, const MisshapenSave& save);

}  // namespace engine
