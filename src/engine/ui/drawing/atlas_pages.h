#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/render/texture.h"
#include "engine/ui/drawing/quad_mesh.h"
#include "engine/ui/drawing/shelf_packer.h"

namespace engine {

// Square textures that are filled with small pictures, a new one whenever the others are full.
class AtlasPages {
public:
    static constexpr int SIDE = 2048;

    explicit AtlasPages(PixelFormat pixelFormat) : format(pixelFormat) {}

    // `rows` run from the top. The region leaves out `rim` pixels on each side.
    TextureRegion Add(Vector2Int size, std::span<const std::uint8_t> rows, int rim);

private:
    struct Page {
        ShelfPacker packer{SIDE};
        Texture texture;
    };

    Page& AddPage();

    PixelFormat format;
    std::vector<std::unique_ptr<Page>> pages;
};

}  // namespace engine
