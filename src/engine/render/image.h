#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

// A picture in main memory: 8-bit RGBA with straight alpha, the top row first.
struct Image {
    static constexpr int MAX_SIDE = 8192;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    Image() = default;
    // Wholly see-through.
    Image(int width, int height);

    // Reads a PNG or JPEG file's bytes. Gives none for bad data and for sides beyond MAX_SIDE.
    static std::optional<Image> Decode(std::span<const std::uint8_t> bytes);
    // Draws an SVG document at `scale` pixels for each of its units. Gives none for bad data.
    static std::optional<Image> FromSvg(std::string_view document, float scale);

    // The four bytes of one pixel, counted from the top left.
    std::uint8_t* At(int x, int y) { return &pixels[(static_cast<std::size_t>(y) * width + x) * 4]; }
    const std::uint8_t* At(int x, int y) const { return &pixels[(static_cast<std::size_t>(y) * width + x) * 4]; }

    // Copies `source` with its top left corner at (x, y); what does not fit is left out.
    void Paste(const Image& source, int x, int y);
    // Half as wide and high, each pixel the mean of four.
    Image Halved() const;
    [[nodiscard]] bool SavePng(const std::filesystem::path& file) const;
};

}  // namespace engine
