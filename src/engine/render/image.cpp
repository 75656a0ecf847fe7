/*
 * Turns encoded pictures and SVG text into RGBA pixels, edits them and writes them out as PNG. PNG
 * and JPEG bytes go through stb and SVG through SDL_image, and both ways end by copying rows or
 * whole buffers into an Image. The sides are checked before that Image is made. Failure comes back
 * as an empty optional or as false, so a caller has no half-filled picture to deal with.
 */
#include "engine/render/image.h"

#include <SDL2/SDL_image.h>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>

namespace engine {
namespace {

using SurfacePointer = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The limit also keeps byte counts within an int: 8192 * 8192 * 4 is 268,435,456.
bool IsUsableSize(int width, int height) {
    return width > 0 && height > 0 && width <= Image::MAX_SIDE && height <= Image::MAX_SIDE;
}

// A width and height of 0 draw the document at its own size.
SurfacePointer DrawSvg(std::string_view document, int width, int height) {
    // The stream only borrows the document's memory, and the loader does not close it, hence the
    // close below once the surface is drawn.
    SDL_RWops* source = SDL_RWFromConstMem(document.data(), static_cast<int>(document.size()));
    if (!source) {
        return {nullptr, SDL_FreeSurface};
    }
    SurfacePointer surface(IMG_LoadSizedSVG_RW(source, width, height), SDL_FreeSurface);
    SDL_RWclose(source);
    return surface;
}

// The document's own size, which its opening tag alone tells.
SurfacePointer DrawEmptySvg(std::string_view document) {
    // Cutting the body away spares drawing it twice: `<svg width="8" height="4"><path/></svg>`
    // becomes `<svg width="8" height="4"></svg>`.
    const std::size_t tagEnd = document.find('>', document.find("<svg"));
    return DrawSvg(tagEnd == std::string_view::npos ? "" : std::string(document.substr(0, tagEnd + 1)) + "</svg>", 0,
                   0);
}

}  // namespace

Image::Image(int width, int height)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height * 4) {}

std::optional<Image> Image::Decode(std::span<const std::uint8_t> bytes) {
    const int length = static_cast<int>(bytes.size());
    int width = 0;
    int height = 0;
    // This reads only the header, so an oversized picture is refused before its pixels are
    // unpacked.
    if (!stbi_info_from_memory(bytes.data(), length, &width, &height, nullptr) || !IsUsableSize(width, height)) {
        return std::nullopt;
    }
    // The 4 asks for RGBA whatever channels the file has, which makes the buffer exactly as long
    // as `pixels`.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
        stbi_load_from_memory(bytes.data(), length, &width, &height, nullptr, 4), stbi_image_free);
    if (!decoded) {
        return std::nullopt;
    }
    Image image(width, height);
    std::copy_n(decoded.get(), image.pixels.size(), image.pixels.begin());
    return image;
}

std::optional<Image> Image::FromSvg(std::string_view document, float scale) {
    const SurfacePointer empty = DrawEmptySvg(document);
    if (!empty) {
        return std::nullopt;
    }
    // A side of 24 units at scale 1.5 gives 36 pixels; one that rounds to 0 is refused below.
    const int width = static_cast<int>(std::lround(static_cast<float>(empty->w) * scale));
    const int height = static_cast<int>(std::lround(static_cast<float>(empty->h) * scale));
    const SurfacePointer surface =
        IsUsableSize(width, height) ? DrawSvg(document, width, height) : SurfacePointer(nullptr, SDL_FreeSurface);
    if (!surface) {
        return std::nullopt;
    }
    Image image(width, height);
    // Surface rows may be padded, so they are stepped by `pitch`. Only the overlap of both sizes
    // is copied, and the rest stays see-through.
    for (int y = 0; y < std::min(height, surface->h); ++y) {
        std::copy_n(static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch,
                    std::min(width, surface->w) * 4, image.At(0, y));
    }
    return image;
}

// Overwrites, alpha included, without blending. With x = -3, a source 10 wide and a target 5 wide,
// left is 0 and right is 5, so source columns 3 to 7 are copied. The test of left against right
// keeps a source that lies wholly beside the target from giving a negative count.
void Image::Paste(const Image& source, int x, int y) {
    const int left = std::max(x, 0);
    const int right = std::min(x + source.width, width);
    for (int row = std::max(y, 0); left < right && row < std::min(y + source.height, height); ++row) {
        std::copy_n(source.At(left - x, row - y), (right - left) * 4, At(left, row));
    }
}

// An odd last row or column is dropped: 5 x 3 becomes 2 x 1.
Image Image::Halved() const {
    Image half(width / 2, height / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            // Weighing by alpha keeps see-through pixels from darkening an edge.
            int sums[4] = {};
            for (int corner = 0; corner < 4; ++corner) {
                const std::uint8_t* pixel = At(x * 2 + corner % 2, y * 2 + corner / 2);
                for (int channel = 0; channel < 4; ++channel) {
                    sums[channel] += channel < 3 ? pixel[channel] * pixel[3] : pixel[3];
                }
            }
            // Adding half the weight rounds to nearest. One opaque pixel with red 200 among three
            // clear ones gives (51000 + 127) / 255 = 200 for red and (255 + 2) / 4 = 64 for alpha.
            // When all four are clear the loop is skipped, which avoids a division by zero and
            // leaves zeros.
            for (int channel = 0; channel < 4 && sums[3] > 0; ++channel) {
                const int weight = channel < 3 ? sums[3] : 4;
                half.At(x, y)[channel] = static_cast<std::uint8_t>((sums[channel] + weight / 2) / weight);
            }
        }
    }
    return half;
}

bool Image::SavePng(const std::filesystem::path& file) const {
    std::ofstream stream(file, std::ios::binary);
    const auto write = [](void* target, void* data, int size) {
        static_cast<std::ofstream*>(target)->write(static_cast<const char*>(data), size);
    };
    // The encoder cannot see whether the stream took its bytes. Flushing and then asking the
    // stream catches a file that did not open or a write that failed.
    return !pixels.empty() && stbi_write_png_to_func(write, &stream, width, height, 4, pixels.data(), width * 4) != 0 &&
           stream.flush().good();
}

}  // namespace engine
