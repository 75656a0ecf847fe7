#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "engine/math/math.h"
#include "engine/ui/text/distance_field.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_buffer_t;
struct hb_font_t;

namespace engine {

// One open font file. Lengths are in ems.
class FontFace {
public:
    struct Glyph {
        unsigned id = 0;
        unsigned character = 0;  // the index of the first character that it stands for
        float advance = 0;
        Vector2 offset{0};
    };

    struct Picture {
        GreyBitmap coverage;    // with even sides; empty for a blank glyph
        Vector2Int topLeft{0};  // pixels from the pen, y up
    };

    // Null when the file is missing or is no scalable font.
    static std::unique_ptr<FontFace> Open(const std::filesystem::path& file);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    bool Has(char32_t character) const;
    // 0 when the font has no glyph for the character.
    unsigned GlyphOf(char32_t character) const;
    const std::filesystem::path& File() const { return file; }
    // The glyphs from left to right, kerned. They are valid until the next call.
    std::span<const Glyph> Shape(std::span<const char32_t> characters);
    Picture Draw(unsigned glyph, int pixelsPerEm, int margin);

private:
    FontFace() = default;

    std::filesystem::path file;
    FT_LibraryRec_* library = nullptr;
    FT_FaceRec_* face = nullptr;
    hb_font_t* shaper = nullptr;
    hb_buffer_t* buffer = nullptr;
    std::vector<Glyph> shaped;
};

}  // namespace engine
