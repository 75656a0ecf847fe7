/*
 * Reads one font file with two libraries: HarfBuzz turns text into positioned glyphs, and FreeType
 * finds and draws single glyphs. Open prepares both; Shape and Draw then reuse state held by the
 * face, so two threads must not use one face at the same time.
 */
#include "engine/ui/text/font_face.h"

#include <freetype/freetype.h>
#include <hb.h>

#include <algorithm>

namespace engine {

std::unique_ptr<FontFace> FontFace::Open(const std::filesystem::path& file) {
    // An early return runs the destructor while some members are still null, which the libraries'
    // release functions accept.
    std::unique_ptr<FontFace> font(new FontFace);
    font->file = file;
    if (FT_Init_FreeType(&font->library) != 0) return nullptr;
    if (FT_New_Face(font->library, file.c_str(), 0, &font->face) != 0 || !FT_IS_SCALABLE(font->face)) return nullptr;

    hb_blob_t* bytes = hb_blob_create_from_file(file.c_str());
    hb_face_t* tables = hb_face_create(bytes, 0);
    font->shaper = hb_font_create(tables);
    // The font holds its own reference to the face, and the face to the blob, so the local ones
    // are released here.
    hb_face_destroy(tables);
    hb_blob_destroy(bytes);
    font->buffer = hb_buffer_create();
    return font;
}

FontFace::~FontFace() {
    hb_buffer_destroy(buffer);
    hb_font_destroy(shaper);
    // This also closes the face that was opened from the library.
    FT_Done_FreeType(library);
}

bool FontFace::Has(char32_t character) const {
    return GlyphOf(character) != 0;
}

unsigned FontFace::GlyphOf(char32_t character) const {
    return FT_Get_Char_Index(face, character);
}

std::span<const FontFace::Glyph> FontFace::Shape(std::span<const char32_t> characters) {
    // Ligatures look squashed between emboldened, spaced-out letters.
    static constexpr hb_feature_t NO_LIGATURES{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START,
                                               HB_FEATURE_GLOBAL_END};
    hb_buffer_clear_contents(buffer);
    // Shaping leaves glyphs in the buffer, so it is marked as text again for each run.
    hb_buffer_set_content_type(buffer, HB_BUFFER_CONTENT_TYPE_UNICODE);
    for (unsigned i = 0; i < characters.size(); ++i) hb_buffer_add(buffer, characters[i], i);
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(shaper, buffer, &NO_LIGATURES, 1);

    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    // HarfBuzz's default scale is the font's units per em, so dividing by it gives ems.
    const float em = face->units_per_EM;
    shaped.clear();
    for (unsigned i = 0; i < count; ++i) {
        shaped.push_back({glyphs[i].codepoint, glyphs[i].cluster, static_cast<float>(positions[i].x_advance) / em,
                          Vector2(positions[i].x_offset, positions[i].y_offset) / em});
    }
    return shaped;
}

FontFace::Picture FontFace::Draw(unsigned glyph, int pixelsPerEm, int margin) {
    if (FT_Set_Pixel_Sizes(face, 0, pixelsPerEm) != 0) return {};
    // Hinting would bend the outline to this one pixel size, and an embedded bitmap would bypass
    // the outline.
    if (FT_Load_Glyph(face, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    const FT_Bitmap& drawn = face->glyph->bitmap;
    const Vector2Int size(drawn.width, drawn.rows);
    if (size.x == 0 || size.y == 0) return {};

    // Rounds up to the even sides that the distance field needs: 7 pixels with a margin of 32 make
    // 72, the extra one at the right or bottom.
    const Vector2Int padded = (size + 2 * margin + 1) / 2 * 2;
    Picture picture{{padded.x, padded.y, std::vector<std::uint8_t>(padded.x * padded.y)},
                    {face->glyph->bitmap_left - margin, face->glyph->bitmap_top + margin}};
    // Copies row by row because the source's pitch may differ from its width.
    for (int y = 0; y < size.y; ++y) {
        std::copy_n(drawn.buffer + y * drawn.pitch, size.x, &picture.coverage.pixels[(y + margin) * padded.x + margin]);
    }
    return picture;
}

}  // namespace engine
