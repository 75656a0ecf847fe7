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
    AtlasPages(PixelFormat pixelFormat, int pageSide) : format(pixelFormat), side(pageSide) {}

    // `rows` run from the top. The region leaves out `rim` pixels on each side.
    TextureRegion Add(Vector2Int size, std::span<const std::uint8_t> rows, int rim);

private:
    struct Page {
        explicit Page(int side) : packer(side) {}

        ShelfPacker packer;
        Texture texture;
    };

    Page& AddPage();

    PixelFormat format;
    int side;
    std::vector<std::unique_ptr<Page>> pages;
};

}  // namespace engine
