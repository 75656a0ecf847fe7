#include "engine/ui/drawing/sprite_atlas.h"

#include <algorithm>

#include "engine/input/screen.h"
#include "engine/object/global.h"
#include "engine/ui/drawing/atlas_pages.h"

namespace engine {
namespace {

struct SpritePages {
    std::optional<AtlasPages> pages;
    std::optional<TextureRegion> white;
};

Global<SpritePages> spritePages;

// Repeats the outermost pixels once more, so that filtering never reaches a neighbour on the page.
Image WithRim(const Image& picture) {
    Image rimmed(picture.width + 2, picture.height + 2);
    for (int y = 0; y < rimmed.height; ++y) {
        const int row = Clamp(y - 1, 0, picture.height - 1);
        std::copy_n(picture.At(0, row), 4, rimmed.At(0, y));
        std::copy_n(picture.At(0, row), 4 * picture.width, rimmed.At(1, y));
        std::copy_n(picture.At(picture.width - 1, row), 4, rimmed.At(picture.width + 1, y));
    }
    return rimmed;
}

}  // namespace

TextureRegion SpriteAtlas::Add(const Image& picture) {
    // Pictures are drawn for the screen's size, so a small screen needs only small pages.
    if (!spritePages->pages) spritePages->pages.emplace(PixelFormat::Rgba, Screen::Height() > 1280 ? 2048 : 1024);
    const Image rimmed = WithRim(picture);
    return spritePages->pages->Add({rimmed.width, rimmed.height}, rimmed.pixels, 1);
}

TextureRegion SpriteAtlas::White() {
    if (!spritePages->white) {
        Image block(2, 2);
        std::ranges::fill(block.pixels, 255);
        spritePages->white = Add(block);
    }
    return *spritePages->white;
}

}  // namespace engine
