/*
 * Saves each picture as it arrives and keeps it in memory, so that Save can tile them all into one
 * sheet. The cell size comes from the first picture, which is why the pictures must share one
 * size.
 */
#include "workbench/gallery/contact_sheet.h"

#include <algorithm>
#include <cmath>

namespace workbench {
namespace {

constexpr int SHEET_GAP = 6;
constexpr int WIDEST_SHEET = 4096;

void SavePicture(const engine::Image& picture, const std::filesystem::path& file) {
    if (!picture.SavePng(file)) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

// Needs at least one picture and one column. Rows are rounded up: 7 pictures in 3 columns take 3
// rows, and the unused cells stay white.
engine::Image Tiled(std::span<const engine::Image> pictures, int columns, int gap) {
    const int rows = (static_cast<int>(pictures.size()) + columns - 1) / columns;
    // A cell includes the gap after it; the last gap is taken off the grid again.
    const int width = pictures.front().width + gap;
    const int height = pictures.front().height + gap;
    engine::Image grid(columns * width - gap, rows * height - gap);
    std::ranges::fill(grid.pixels, 255);
    for (int index = 0; const engine::Image& picture : pictures) {
        grid.Paste(picture, index % columns * width, index / columns * height);
        ++index;
    }
    return grid;
}

ContactSheet::ContactSheet(std::filesystem::path folder) : folder(std::move(folder)) {
    std::filesystem::create_directories(this->folder);
}

void ContactSheet::Add(std::string name, engine::Image picture) {
    // Names may be paths such as "prey/x"; without slashes they stay files directly in the folder.
    std::ranges::replace(name, '/', '_');
    SavePicture(picture, folder / (name + ".png"));
    pictures.push_back(std::move(picture));
}

std::filesystem::path ContactSheet::Save() const {
    if (pictures.empty()) throw std::runtime_error("there is nothing to show for " + folder.filename().string());
    const int count = static_cast<int>(pictures.size());
    // Picks the columns that make the sheet about square: 8 pictures of 720 by 360 give sqrt(8 *
    // 360 / 720) = 2 columns and 4 rows.
    const double squareColumns = std::sqrt(1.0 * count * pictures.front().height / pictures.front().width);
    engine::Image sheet =
        Tiled(pictures, std::clamp(static_cast<int>(std::lround(squareColumns)), 1, count), SHEET_GAP);
    while (sheet.width > WIDEST_SHEET) sheet = sheet.Halved();

    const std::filesystem::path file = folder.string() + ".png";
    SavePicture(sheet, file);
    return file;
}

}  // namespace workbench
