#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/math.h"
#include "engine/render/gpu_id.h"
#include "engine/render/image.h"
#include "engine/resources/asset.h"

namespace engine {

enum class PixelFormat {
    Rgba,    // four bytes, straight alpha
    Single,  // one byte: a distance field
};

// A picture that can be drawn: a PNG or SVG file of the content, or pixels made at run time.
// Texture coordinates run from (0, 0) at the lower left to (1, 1) at the upper right; pixel rows are
// always given from the top. Pixels reach the graphics card only when a frame is rasterised.
class Texture : public Asset {
public:
    // Paths start at the content's root: "icons/coin", "Textures/PreviewState/FishPreviewTexture".
    static constexpr std::string_view FOLDER = "";

    // An SVG file is drawn at this many pixels for each of its units.
    static constexpr float SVG_SCALE = 2.0f;

    bool Load(const ResourceFile& file) override;

    // Size in pixels; 0 before any are set.
    virtual int Width() const { return width; }
    virtual int Height() const { return height; }
    // The size at which the picture is meant to be shown: its pixels divided by the scale that an SVG was drawn at.
    Vector2 NativeSize() const { return Vector2(Width(), Height()) / pixelsPerUnit; }

    // Each replaces the whole picture and may change its size.
    void SetImage(const Image& image);
    // The same without a copy: takes the picture's pixels, and leaves `image` empty but holding the memory of those
    // shown before, to be filled again.
    void SwapImage(Image& image);
    void SetPixels(int newWidth, int newHeight, PixelFormat newFormat, std::span<const std::uint8_t> rows);
    // These two leave the texture as it was, and return false, when the data is bad.
    bool SetEncoded(std::span<const std::uint8_t> pngOrJpeg);
    bool SetSvg(std::string_view document, float scale);

    // Overwrites a block, whose corner is counted from the top left, with tightly packed rows of the texture's format.
    void UpdateRegion(int x, int y, int regionWidth, int regionHeight, std::span<const std::uint8_t> rows);

    // Whether coordinates beyond [0, 1] repeat the picture; otherwise its edge is drawn out.
    void SetRepeating(bool value);
    bool IsRepeating() const { return isRepeating; }
    // Smaller copies keep a shrunken picture smooth. Files have them; pixels set at run time do not unless asked.
    void SetMipmapped(bool value);
    bool IsMipmapped() const { return isMipmapped; }

    // Called before the pixels are read for drawing, for textures that put off making them.
    virtual void PreparePixels() {}
    // A block that UpdateRegion overwrote, and the revision that this made.
    struct Patch {
        std::uint64_t revision = 0;
        Vector2Int corner;
        Vector2Int size;
    };
    // What brings a copy of an earlier revision up to date; empty when only the whole picture will do.
    std::span<const Patch> PatchesSince(std::uint64_t revision) const;

    PixelFormat Format() const { return format; }
    std::span<const std::uint8_t> Pixels() const { return pixels; }
    virtual bool IsRenderTarget() const { return false; }
    const GpuId& Gpu() const { return gpuId; }

protected:
    GpuId gpuId;

private:
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
    std::vector<Patch> patches;  // of consecutive revisions
    PixelFormat format = PixelFormat::Rgba;
    float pixelsPerUnit = 1.0f;
    bool isRepeating = false;
    bool isMipmapped = false;

    AUTHORED(Texture, Asset);
};

}  // namespace engine
