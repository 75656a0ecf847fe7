/*
 * Makes the save file by running its SQL on a fresh SQLite database, and throws if opening or
 * running it fails.
 */
#include "support/misshapen_saves.h"

#include <sqlite3.h>

#include <stdexcept>
#include <string>

namespace engine {

void WriteMisshapenSave(const std::filesystem::path& file, const MisshapenSave& save) {
    std::filesystem::remove(file);
    sqlite3* database = nullptr;
    const bool isWritten =
        sqlite3_open(file.c_str(), &database) == SQLITE_OK &&
        sqlite3_exec(database, std::string(save.sql).c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    // Closing comes before the throw, because a failed open can still leave a handle.
    sqlite3_close(database);
    if (!isWritten) throw std::runtime_error("cannot write a save of " + std::string(save.what));
}

}  // namespace engine
