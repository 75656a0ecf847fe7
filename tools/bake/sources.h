#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace bake {

// Members keep the order in which they were written.
using Document = nlohmann::ordered_json;

// The JSON files under one content folder, named by their relative path without ".json".
class Sources {
public:
    explicit Sources(std::filesystem::path folder);

    // In alphabetical order.
    const std::vector<std::string>& Names() const { return names; }
    std::filesystem::path PathOf(const std::string& name) const { return folder / (name + ".json"); }
    // Throws a Fault for an unknown name or a file that is not a JSON object. Comments are allowed.
    Document Read(const std::string& name) const;

private:
    std::filesystem::path folder;
    std::vector<std::string> names;
};

// Makes the folders on the way. Other processes see the old file or the new one, never a part.
void ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace bake
