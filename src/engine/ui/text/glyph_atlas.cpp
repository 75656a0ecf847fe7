#include "engine/ui/text/glyph_atlas.h"

#include <map>

#include "engine/object/global.h"
#include "engine/ui/drawing/atlas_pages.h"
#include "engine/ui/text/font_face.h"

namespace engine {
namespace {

// Glyphs are drawn at this size, and their fields kept at half of it.
constexpr int DRAWN_PIXELS_PER_EM = 128;
constexpr float REACH_IN_PIXELS = GlyphAtlas::REACH * DRAWN_PIXELS_PER_EM;

struct GlyphPages {
    AtlasPages pages{PixelFormat::Single, 1024};
    std::map<std::pair<const FontFace*, unsigned>, GlyphAtlas::Entry> entries;
};

Global<GlyphPages> glyphPages;

GlyphAtlas::Entry DrawGlyph(FontFace& face, unsigned glyph) {
    const auto [coverage, topLeft] = face.Draw(glyph, DRAWN_PIXELS_PER_EM, static_cast<int>(REACH_IN_PIXELS));
    if (coverage.pixels.empty()) return {};

    const GreyBitmap field = HalfSizeDistanceField(coverage, REACH_IN_PIXELS);
    const Vector2 min = Vector2(topLeft.x, topLeft.y - coverage.height) / float{DRAWN_PIXELS_PER_EM};
    const Vector2 max = Vector2(topLeft.x + coverage.width, topLeft.y) / float{DRAWN_PIXELS_PER_EM};
    return {glyphPages->pages.Add({field.width, field.height}, field.pixels, 0), Rect::FromCorners(min, max)};
}

}  // namespace

const GlyphAtlas::Entry& GlyphAtlas::Find(FontFace& face, unsigned glyph) {
    const auto [place, isNew] = glyphPages->entries.try_emplace({&face, glyph});
    if (isNew) place->second = DrawGlyph(face, glyph);
    return place->second;
}

}  // namespace engine
