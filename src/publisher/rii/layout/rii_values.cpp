/*
 * Translates colours and alignments between the text of a remote layout and engine values. A
 * colour that is read goes through ParseHtmlColor, which brings names and short forms to eight hex
 * digits before splitting them into channels; one that is written comes out in that eight-digit
 * form. Alignments are found by their index in a table. Text that fits no known spelling gives an
 * absent value.
 */
#include "publisher/rii/layout/rii_values.h"

#include <charconv>

namespace game {

namespace {

// In the order of Alignment.
constexpr std::string_view ALIGNMENT_NAMES[] = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                                "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                "LowerLeft",  "LowerCenter",  "LowerRight"};

constexpr std::pair<std::string_view, std::string_view> NAMED_COLORS[] = {
    {"black", "#000"},    {"white", "#fff"},   {"red", "#f00"},     {"lime", "#0f0"},      {"blue", "#00f"},
    {"yellow", "#ff0"},   {"cyan", "#0ff"},    {"aqua", "#0ff"},    {"magenta", "#f0f"},   {"fuchsia", "#f0f"},
    {"green", "#008000"}, {"grey", "#808080"}, {"gray", "#808080"}, {"silver", "#c0c0c0"}, {"maroon", "#800000"},
    {"olive", "#808000"}, {"navy", "#000080"}, {"teal", "#008080"}, {"purple", "#800080"}, {"orange", "#ffa500"},
    {"brown", "#a52a2a"},
};

RCRiiColor ParseHtmlColor(std::string text) {
    for (const auto& [name, digits] : NAMED_COLORS) {
        if (ToLower(text) == name) text = digits;
    }
    if (!text.starts_with('#')) return {};

    const bool isShort = text.size() <= std::string_view("#RGBA").size();
    std::string digits;
    // Short forms repeat each digit, and a missing alpha becomes opaque: "#f80" gives "ff8800" and
    // then "ff8800ff".
    for (const char digit : text.substr(1)) digits.append(isShort ? 2 : 1, digit);
    if (digits.size() == 6) digits += "ff";

    uint32_t bits = 0;
    const char* end = digits.data() + digits.size();
    // A wrong length such as "#12345" ends here, and so does a character that is not a hex digit,
    // because the parse then stops before the end.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, bits, 16).ptr != end) return {};
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255.f; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace

// A value that is not text clears the colour instead of keeping what it held before.
void ReadValue(RCRiiColor& color, const Reader& reader) {
    std::string text;
    if (reader.IsText()) ReadValue(text, reader);
    color = ParseHtmlColor(std::move(text));
}

void WriteValue(const RCRiiColor& color, const Writer& writer) {
    if (!color) return;
    std::string text = "#";
    // Without the clamp a channel of 2 would give 510, which is the three digits "1FE" and would
    // break the fixed length.
    for (const float channel : {color->r, color->g, color->b, color->a})
        text += fmt::format("{:02X}", RoundToInt(Clamp(channel, 0.f, 1.f) * 255));
    WriteValue(text, writer);
}

std::optional<Alignment> ParseRiiAlignment(std::string_view name) {
    const auto found = std::ranges::find(ALIGNMENT_NAMES, ToLower(name), ToLower);
    if (found == std::end(ALIGNMENT_NAMES)) return std::nullopt;
    return static_cast<Alignment>(found - ALIGNMENT_NAMES);
}

std::string RiiAlignmentName(Alignment alignment) {
    // The value is used as an index, so it has to be one of the nine in the table.
    return std::string(ALIGNMENT_NAMES[static_cast<int>(alignment)]);
}

}  // namespace game
