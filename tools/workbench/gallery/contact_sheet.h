#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "engine/render/image.h"

namespace workbench {

// Pictures of one size in a grid, with white gaps between them.
engine::Image Tiled(std::span<const engine::Image> pictures, int columns, int gap);

// Writes pictures of one size as FOLDER/NAME.png, and all of them together as FOLDER.png.
// Both calls throw std::runtime_error when they cannot.
class ContactSheet {
public:
    explicit ContactSheet(std::filesystem::path folder);

    void Add(std::string name, engine::Image picture);
    // Returns the sheet's file.
    std::filesystem::path Save() const;

private:
    std::filesystem::path folder;
    std::vector<engine::Image> pictures;
};

}  // namespace workbench
