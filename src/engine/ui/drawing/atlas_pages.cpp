/*
 * Packs each picture into the first page with room, adding a page when there is none, and returns
 * its place as a share of the page.
 */
#include "engine/ui/drawing/atlas_pages.h"

namespace engine {

TextureRegion AtlasPages::Add(Vector2Int size, std::span<const std::uint8_t> rows, int rim) {
    Page* page = nullptr;
    std::optional<Vector2Int> corner;
    for (std::size_t i = 0; i < pages.size() && !corner; ++i) {
        page = pages[i].get();
        corner = page->packer.Place(size);
    }
    if (!corner) {
        page = &AddPage();
        // Throws if the picture does not fit even an empty page.
        corner = page->packer.Place(size).value();
    }
    page->texture.UpdateRegion(corner->x, corner->y, size.x, size.y, rows);

    // Rows count from the top, regions from the bottom: on a page of 256, a picture 20 high at y
    // 10 with a rim of 2 starts at 256 - 10 - 20 + 2 = 228.
    const Vector2 lowerLeft(corner->x + rim, side - corner->y - size.y + rim);
    const Vector2 upperRight = lowerLeft + Vector2(size - 2 * rim);
    return {page->texture, Rect::FromCorners(lowerLeft / Vector2(side), upperRight / Vector2(side))};
}

AtlasPages::Page& AtlasPages::AddPage() {
    Page& page = *pages.emplace_back(std::make_unique<Page>(side));
    const std::vector<std::uint8_t> blank(side * side * (format == PixelFormat::Rgba ? 4 : 1));
    page.texture.SetPixels(side, side, format, blank);
    return page;
}

}  // namespace engine
