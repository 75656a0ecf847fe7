#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace game {

// The SDK's files in the data folder. Nothing here throws. Names must not come from outside unchecked.
class FileService {
public:
    // Empty when the application keeps nothing on disk.
    static std::filesystem::path PathOf(std::string_view name);
    static bool Exists(const std::filesystem::path& file);
    // In bytes; 0 for a file that cannot be read.
    static std::uintmax_t SizeOf(const std::filesystem::path& file);
    // The bytes free on the data folder's disk, which also holds the save; 0 when that cannot be told.
    static std::uintmax_t FreeSpace();
    // The names in the data folder that start and end so, in order.
    static std::vector<std::string> List(std::string_view prefix, std::string_view suffix = {});
    static void Delete(const std::filesystem::path& file);
    // What WriteWhole left of the files whose names start so, when the process ended during the write.
    static void DeleteUnfinished(std::string_view prefix);
    // The file appears whole or not at all. Missing folders are made.
    [[nodiscard]] static std::error_code WriteWhole(const std::filesystem::path& file, std::string_view bytes);
};

}  // namespace game
