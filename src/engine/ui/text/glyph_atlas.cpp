#include "engine/ui/text/glyph_atlas.h"

#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>

#include "engine/object/global.h"
#include "engine/ui/drawing/atlas_pages.h"
#include "engine/ui/text/distance_field.h"
#include "engine/ui/text/font_face.h"

namespace engine {
namespace {

// Glyphs are drawn at this size, and their fields kept at half of it.
constexpr int DRAWN_PIXELS_PER_EM = 128;
constexpr float REACH_IN_PIXELS = GlyphAtlas::REACH * DRAWN_PIXELS_PER_EM;
// The letters that most texts are made of.
constexpr char32_t FIRST_USUAL_CHARACTER = U' ';
constexpr char32_t LAST_USUAL_CHARACTER = U'~';

struct Field {
    GreyBitmap pixels;  // empty for a blank glyph
    Rect box;
};

Field DrawField(FontFace& face, unsigned glyph) {
    const auto [coverage, topLeft] = face.Draw(glyph, DRAWN_PIXELS_PER_EM, static_cast<int>(REACH_IN_PIXELS));
    if (coverage.pixels.empty()) return {};
    const Vector2 min = Vector2(topLeft.x, topLeft.y - coverage.height) / float{DRAWN_PIXELS_PER_EM};
    const Vector2 max = Vector2(topLeft.x + coverage.width, topLeft.y) / float{DRAWN_PIXELS_PER_EM};
    return {HalfSizeDistanceField(coverage, REACH_IN_PIXELS), Rect::FromCorners(min, max)};
}

// Draws the fields of a font's usual letters on a worker, with a face of its own, as soon as the font is first used:
// a window full of letters not seen before then costs the frame that opens it no more than its layout.
class FieldsAhead {
public:
    explicit FieldsAhead(const std::filesystem::path& file)
        : worker([this, file](const std::stop_token& stop) { DrawAll(file, stop); }) {}

    // The field of a glyph that the worker has drawn, once.
    std::optional<Field> Take(unsigned glyph) {
        const std::lock_guard lock(mutex);
        const auto found = drawn.find(glyph);
        if (found == drawn.end()) return std::nullopt;
        Field field = std::move(found->second);
        drawn.erase(found);
        return field;
    }

private:
    void DrawAll(const std::filesystem::path& file, const std::stop_token& stop) {
        const std::unique_ptr<FontFace> face = FontFace::Open(file);
        for (char32_t character = FIRST_USUAL_CHARACTER; face && character <= LAST_USUAL_CHARACTER; ++character) {
            if (stop.stop_requested()) return;
            const unsigned glyph = face->GlyphOf(character);
            if (glyph == 0) continue;
            Field field = DrawField(*face, glyph);
            const std::lock_guard lock(mutex);
            drawn.try_emplace(glyph, std::move(field));
        }
    }

    std::mutex mutex;
    std::unordered_map<unsigned, Field> drawn;
    std::jthread worker;  // last, so that it ends before the rest goes
};

struct GlyphPages {
    AtlasPages pages{PixelFormat::Single, 1024};
    std::map<std::pair<const FontFace*, unsigned>, GlyphAtlas::Entry> entries;
    std::map<const FontFace*, std::unique_ptr<FieldsAhead>> ahead;
};

Global<GlyphPages> glyphPages;

Field FieldOf(FontFace& face, unsigned glyph) {
    auto [ahead, isFirstUse] = glyphPages->ahead.try_emplace(&face);
    if (isFirstUse) ahead->second = std::make_unique<FieldsAhead>(face.File());
    if (std::optional<Field> drawn = ahead->second->Take(glyph)) return std::move(*drawn);
    return DrawField(face, glyph);
}

}  // namespace

const GlyphAtlas::Entry& GlyphAtlas::Find(FontFace& face, unsigned glyph) {
    const auto [place, isNew] = glyphPages->entries.try_emplace({&face, glyph});
    if (isNew) {
        const Field field = FieldOf(face, glyph);
        if (!field.pixels.pixels.empty()) {
            place->second = {glyphPages->pages.Add({field.pixels.width, field.pixels.height}, field.pixels.pixels, 0),
                             field.box};
        }
    }
    return place->second;
}

}  // namespace engine
