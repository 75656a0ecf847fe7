#pragma once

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
    // The names in the data folder that start and end so, in order.
    static std::vector<std::string> List(std::string_view prefix, std::string_view suffix = {});
    static void Delete(const std::filesystem::path& file);
    // The file appears whole or not at all. Missing folders are made.
    [[nodiscard]] static std::error_code WriteWhole(const std::filesystem::path& file, std::string_view bytes);
};

}  // namespace game
