#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/math/math.h"
#include "engine/ui/text/rich_text.h"

namespace engine {

class Font;
class FontFace;

// A text shaped once into glyphs, which can then be broken into lines at any width. Lengths are in ems of the
// label's font size, so that trying another size shapes nothing anew.
class TextLayout {
public:
    // How far a line's baseline lies below its middle: capitals and digits come out centred.
    static constexpr float BASELINE_DROP = 0.34f;

    struct Glyph {
        FontFace* face = nullptr;
        unsigned id = 0;
        char32_t character = 0;
        float advance = 0;
        Vector2 offset{0};
        float weight = 0;  // added to each side of its strokes
        TextStyle style;
    };

    struct Line {
        std::size_t first = 0;
        std::size_t end = 0;
        float width = 0;
        float scale = 1;  // of its largest glyph
    };

    void Shape(std::string_view text, bool areTagsRead, Font& font);
    // Breaks at spaces, and inside a word only when that is longer than a line.
    void BreakLines(float maxWidth);

    std::span<const Line> Lines() const { return lines; }
    std::span<const Glyph> GlyphsOf(const Line& line) const {
        return {glyphs.data() + line.first, line.end - line.first};
    }
    Vector2 Size(float lineHeight) const;
    bool HasSplitWord() const { return hasSplitWord; }

private:
    void ShapeRun(std::size_t first, std::size_t end, Font& font);
    std::size_t LineEnd(std::size_t first, float maxWidth);
    void AddLine(std::size_t first, std::size_t end);

    RichText source;
    std::vector<Glyph> glyphs;
    std::vector<Line> lines;
    bool hasSplitWord = false;
};

}  // namespace engine
