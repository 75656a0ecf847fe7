#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"

namespace engine {

// What the tags around a character ask for.
struct TextStyle {
    std::optional<Color> color;
    float scale = 1;  // of the label's font size
    bool isBold = false;
};

// UTF-8 text taken apart into characters and their styles. It knows <b>, <color=#rrggbb>, <size=150%>, their closing
// tags, and <br>. Other or malformed tags stay as text, a closing tag too many is dropped, and bytes that are not
// UTF-8 become U+FFFD.
struct RichText {
    std::u32string characters;
    std::vector<TextStyle> styles;  // one for each character

    void Parse(std::string_view text, bool areTagsRead);
};

}  // namespace engine
