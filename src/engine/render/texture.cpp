/*
 * Holds a picture's pixels in memory and tells users of a copy when it is out of date. Files and
 * encoded data are decoded to an image and go through SetImage to SetPixels, while SwapImage
 * trades buffers instead. Changes to the pixels touch gpuId, whose revision marks a copy as old;
 * UpdateRegion also records which block changed, so that PatchesSince can name just the missing
 * parts.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <utility>

#include "engine/diagnostics/log.h"

namespace engine {
namespace {

std::size_t BytesPerPixel(PixelFormat format) {
    return format == PixelFormat::Rgba ? 4 : 1;
}

void CheckPixels(std::string_view operation, int width, int height, PixelFormat format, std::size_t bytes) {
    // Negative sizes are ruled out first, as they would wrap to huge values in the unsigned
    // product.
    if (width < 0 || height < 0 || bytes != BytesPerPixel(format) * width * height) {
        Fail(fmt::format("Texture::{}: the number of bytes does not fit the size", operation));
    }
}

}  // namespace

REGISTER(Texture);

bool Texture::Load(const ResourceFile& file) {
    isMipmapped = true;
    const std::optional<std::string> png = file.ReadBytes(".png");
    // The SVG is looked for only when there is no PNG; a PNG that cannot be decoded does not fall
    // back to it.
    const std::optional<std::string> svg = png ? std::nullopt : file.ReadBytes(".svg");
    const bool isRead = png ? SetEncoded({reinterpret_cast<const std::uint8_t*>(png->data()), png->size()})
                            : svg && SetSvg(*svg, SVG_SCALE);
    if (!isRead) {
        file.Fault("is not a readable PNG or SVG picture");
    }
    return isRead;
}

void Texture::SetImage(const Image& image) {
    SetPixels(image.width, image.height, PixelFormat::Rgba, image.pixels);
}

void Texture::SwapImage(Image& image) {
    CheckPixels("SwapImage", image.width, image.height, PixelFormat::Rgba, image.pixels.size());
    width = std::exchange(image.width, 0);
    height = std::exchange(image.height, 0);
    format = PixelFormat::Rgba;
    pixelsPerUnit = 1.0f;
    // The caller gets the old buffer, and clearing it keeps its capacity for the next picture.
    pixels.swap(image.pixels);
    image.pixels.clear();
    gpuId.Touch();
}

void Texture::SetPixels(int newWidth, int newHeight, PixelFormat newFormat, std::span<const std::uint8_t> rows) {
    CheckPixels("SetPixels", newWidth, newHeight, newFormat, rows.size());
    width = newWidth;
    height = newHeight;
    format = newFormat;
    pixelsPerUnit = 1.0f;
    pixels.assign(rows.begin(), rows.end());
    gpuId.Touch();
}

bool Texture::SetEncoded(std::span<const std::uint8_t> pngOrJpeg) {
    const std::optional<Image> image = Image::Decode(pngOrJpeg);
    if (image) {
        SetImage(*image);
    }
    return image.has_value();
}

bool Texture::SetSvg(std::string_view document, float scale) {
    const std::optional<Image> image = Image::FromSvg(document, scale);
    if (image) {
        SetImage(*image);
        // Set after SetImage, which resets it to 1. At a scale of 2, an image 64 pixels wide has a
        // native width of 32.
        pixelsPerUnit = scale;
    }
    return image.has_value();
}

void Texture::UpdateRegion(int x, int y, int regionWidth, int regionHeight, std::span<const std::uint8_t> rows) {
    const std::size_t pixelBytes = BytesPerPixel(format);
    const bool isInside = x >= 0 && y >= 0 && regionWidth >= 0 && regionHeight >= 0 && x + regionWidth <= width &&
                          y + regionHeight <= height;
    if (!isInside || rows.size() < pixelBytes * regionWidth * regionHeight) {
        Fail("Texture::UpdateRegion: the block does not fit the texture or its bytes");
    }
    // Copies row by row, since the block's rows are packed but lie a full texture width apart in
    // the target. In an Rgba texture 8 pixels wide, row 1 of a block at (3, 2) lands at byte 4 *
    // (3 * 8 + 3) = 108.
    for (int row = 0; row < regionHeight; ++row) {
        std::copy_n(rows.data() + pixelBytes * regionWidth * row, pixelBytes * regionWidth,
                    pixels.data() + pixelBytes * ((y + row) * width + x));
    }

    constexpr std::size_t MOST_PATCHES = 1024;
    // The patches must form an unbroken run up to the current revision. If anything else touched
    // the texture since the last patch, or the list is full, the run starts anew.
    if (patches.size() == MOST_PATCHES || (!patches.empty() && patches.back().revision != *gpuId.Revision())) {
        patches.clear();
    }
    gpuId.Touch();
    patches.push_back({*gpuId.Revision(), {x, y}, {regionWidth, regionHeight}});
}

// Relies on each patch being one revision after the last. With patches for 6, 7 and 8, a copy at 6
// missed two and gets those of 7 and 8; a copy at 4 missed four, more than are held, and gets
// none. A copy already at 8 gets an empty span too, so compare revisions first.
std::span<const Texture::Patch> Texture::PatchesSince(std::uint64_t revision) const {
    const std::uint64_t missed = *gpuId.Revision() - revision;
    if (patches.empty() || patches.back().revision != *gpuId.Revision() || missed > patches.size()) {
        return {};
    }
    return std::span(patches).last(missed);
}

void Texture::SetRepeating(bool value) {
    if (std::exchange(isRepeating, value) != value) {
        gpuId.Touch();
    }
}

void Texture::SetMipmapped(bool value) {
    isMipmapped = value;
    gpuId.Touch();
}

}  // namespace engine
