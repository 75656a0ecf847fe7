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
        corner = page->packer.Place(size).value();
    }
    page->texture.UpdateRegion(corner->x, corner->y, size.x, size.y, rows);

    const Vector2 lowerLeft(corner->x + rim, SIDE - corner->y - size.y + rim);
    const Vector2 upperRight = lowerLeft + Vector2(size - 2 * rim);
    return {page->texture, Rect::FromCorners(lowerLeft / float{SIDE}, upperRight / float{SIDE})};
}

AtlasPages::Page& AtlasPages::AddPage() {
    Page& page = *pages.emplace_back(std::make_unique<Page>());
    const std::vector<std::uint8_t> blank(SIDE * SIDE * (format == PixelFormat::Rgba ? 4 : 1));
    page.texture.SetPixels(SIDE, SIDE, format, blank);
    return page;
}

}  // namespace engine
