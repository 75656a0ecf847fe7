#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/storage/store.h"

struct sqlite3;

namespace engine {

// For each key that changed, its new value, or none when it was deleted.
using StoreChanges = std::map<std::string, std::optional<Store::Value>, std::less<>>;

// The SQLite file behind the store. One thread at a time may use it.
class SaveDatabase {
public:
    enum class ReadResult { Read, Damaged, Unreachable };

    explicit SaveDatabase(std::filesystem::path file) : file(std::move(file)) {}

    // A file that does not exist yet reads as empty. `values` is filled only when all of the file could be read. A
    // file that holds anything other than the one table that Write keeps is damaged, as Write might never succeed.
    ReadResult Read(Store::Values& values);
    // Moves the file to a name that no other has, and gives that name.
    std::optional<std::filesystem::path> SetAside();
    // Writes all of the changes durably, or none of them.
    [[nodiscard]] bool Write(const StoreChanges& changes);

private:
    struct Closer {
        void operator()(sqlite3* database) const;
    };

    sqlite3* Connection();

    std::filesystem::path file;
    std::unique_ptr<sqlite3, Closer> connection;
};

}  // namespace engine
