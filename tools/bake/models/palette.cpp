/*
 * Resolves colour texts against a table of names, trying the names first and then a six-digit hex
 * form.
 */
#include "bake/models/palette.h"

#include <fmt/format.h>

#include <charconv>

namespace bake {

void Palette::Override(const Palette& other) {
    for (const auto& [name, color] : other.colors) colors[name] = color;
}

Vector3 Palette::Read(const Field& color) const {
    const std::string text = color.Text();
    if (const auto named = colors.find(text); named != colors.end()) return named->second;
    unsigned packed = 0;
    const char* end = text.data() + text.size();
    if (text.size() != 7 || text[0] != '#' || std::from_chars(text.data() + 1, end, packed, 16).ptr != end) {
        color.Fail(fmt::format("\"{}\" is neither in the palette nor like #rrggbb", text));
    }
    // Each byte of the number becomes one channel: "#ff8000" gives 255, 128 and 0, so about (1,
    // 0.5, 0).
    return Vector3(packed >> 16, packed >> 8 & 255, packed & 255) / 255.0f;
}

}  // namespace bake
