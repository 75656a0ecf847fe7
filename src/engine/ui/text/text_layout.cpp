/*
 * Turns styled characters into glyphs and sets these out in lines. Shape must come first and
 * BreakLines after it, since lines hold indices into the glyph list; Lines and Size then read the
 * result.
 */
#include "engine/ui/text/text_layout.h"

#include <algorithm>

#include "engine/ui/text/font.h"
#include "engine/ui/text/font_face.h"

namespace engine {
namespace {

constexpr float BOLD_WEIGHT = 0.015f;
// Keeps rounding from wrapping a text in a box of exactly its own width.
constexpr float WIDTH_TOLERANCE = 0.001f;

}  // namespace

void TextLayout::Shape(std::string_view text, bool areTagsRead, Font& font) {
    source.Parse(text, areTagsRead);
    glyphs.clear();
    const std::u32string& characters = source.characters;
    for (std::size_t first = 0, end = 0; first < characters.size(); first = end) {
        // A run ends where the font chooses another face, as one call to a face shapes the whole
        // run.
        const FontFace* face = font.Choose(characters[first]).face;
        end = first + 1;
        while (end < characters.size() && font.Choose(characters[end]).face == face) ++end;
        ShapeRun(first, end, font);
    }
}

void TextLayout::ShapeRun(std::size_t first, std::size_t end, Font& font) {
    const Font::Choice choice = font.Choose(source.characters[first]);
    if (!choice.face) return;
    for (const FontFace::Glyph& shaped : choice.face->Shape({source.characters.data() + first, end - first})) {
        const TextStyle& style = source.styles[first + shaped.character];
        const float weight = choice.weight + (style.isBold ? BOLD_WEIGHT : 0);
        // Strokes that grow by the weight on both sides need twice that in advance: 0.5 with a
        // weight of 0.015 becomes 0.53. Glyphs without an advance, such as combining marks, keep
        // none.
        const float advance = shaped.advance > 0 ? shaped.advance + 2 * weight : 0;
        glyphs.push_back({choice.face, shaped.id, source.characters[first + shaped.character], advance * style.scale,
                          (shaped.offset + Vector2(weight, 0)) * style.scale, weight, style});
    }
}

void TextLayout::BreakLines(float maxWidth) {
    lines.clear();
    hasSplitWord = false;
    for (std::size_t first = 0; first < glyphs.size();) {
        const std::size_t end = LineEnd(first, maxWidth);
        AddLine(first, end);
        first = end;
    }
}

// The result lies beyond first, so BreakLines comes to an end. With a limit of 3 and glyphs 1
// wide, "ab cd" breaks before the c, while "abcd" is split before the d. A space may hang over the
// limit.
std::size_t TextLayout::LineEnd(std::size_t first, float maxWidth) {
    float width = 0;
    std::size_t wordStart = first;
    for (std::size_t i = first; i < glyphs.size(); ++i) {
        if (glyphs[i].character == '\n') return i + 1;
        width += glyphs[i].advance;
        if (glyphs[i].character == ' ') {
            wordStart = i + 1;
        } else if (width > maxWidth + WIDTH_TOLERANCE && i > first) {
            if (wordStart > first) return wordStart;
            hasSplitWord = true;
            return i;
        }
    }
    return glyphs.size();
}

void TextLayout::AddLine(std::size_t first, std::size_t end) {
    // Starting from the first glyph's scale gives a blank line its height, even though trimming
    // leaves it no glyphs.
    Line line{first, end, 0, glyphs[first].style.scale};
    while (line.end > first && (glyphs[line.end - 1].character == ' ' || glyphs[line.end - 1].character == '\n')) {
        --line.end;
    }
    for (const Glyph& glyph : GlyphsOf(line)) {
        line.width += glyph.advance;
        line.scale = std::max(line.scale, glyph.style.scale);
    }
    lines.push_back(line);
}

Vector2 TextLayout::Size(float lineHeight) const {
    Vector2 size(0);
    for (const Line& line : lines) size = {std::max(size.x, line.width), size.y + line.scale * lineHeight};
    return size;
}

}  // namespace engine
