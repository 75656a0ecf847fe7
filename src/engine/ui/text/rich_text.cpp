/*
 * Takes UTF-8 text apart into characters and gives each the style in force where it stands. Parse
 * works from the front of the text: each step removes either a whole tag, which changes the open
 * tags or adds a line break, or one character. Colors and sizes are kept as stacks, so a closing
 * tag brings back the value around it.
 */
#include "engine/ui/text/rich_text.h"

#include <algorithm>
#include <bit>
#include <charconv>

namespace engine {
namespace {

constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;
constexpr std::size_t LONGEST_TAG = 24;
constexpr unsigned LARGEST_SIZE_PERCENT = 1000;

// The text must not be empty. The leading one bits of the first byte give the length: C3 A9 has
// two, so 3 from the lead and 29 hex from the next byte make E9 hex.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return REPLACEMENT_CHARACTER;

    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // A byte that does not continue the sequence stays in the text, so that the next call can
        // start a character with it.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return REPLACEMENT_CHARACTER;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character <= 0x10FFFF ? character : REPLACEMENT_CHARACTER;
}

std::optional<unsigned> TagNumber(std::string_view digits, int base) {
    unsigned value = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value, base);
    // The number has to fill the whole string and fit an unsigned.
    if (error != std::errc() || end != digits.end()) return std::nullopt;
    return value;
}

// The tags that are open at some point of a text.
class OpenTags {
public:
    // False for what is no tag of ours.
    bool Read(std::string_view tag) {
        if (tag.starts_with("color=#")) return OpenColor(tag.substr(7));
        if (tag.starts_with("size=") && tag.ends_with('%')) return OpenSize(tag.substr(5, tag.size() - 6));
        if (tag == "b") {
            ++boldDepth;
        } else if (tag == "/b") {
            boldDepth = std::max(0, boldDepth - 1);
        } else if (tag == "/color") {
            if (!colors.empty()) colors.pop_back();
        } else if (tag == "/size") {
            if (!scales.empty()) scales.pop_back();
        } else {
            return false;
        }
        return true;
    }

    TextStyle Style() const {
        TextStyle style;
        if (!colors.empty()) style.color = colors.back();
        if (!scales.empty()) style.scale = scales.back();
        style.isBold = boldDepth > 0;
        return style;
    }

private:
    bool OpenColor(std::string_view digits) {
        const std::optional<unsigned> number = TagNumber(digits, 16);
        if (!number || (digits.size() != 6 && digits.size() != 8)) return false;
        // Six digits get an opaque alpha: ff8000 becomes ff8000ff, read from the top byte down as
        // red, green, blue and alpha.
        const unsigned rgba = digits.size() == 6 ? *number << 8 | 0xFF : *number;
        const auto channel = [rgba](int shift) { return static_cast<float>(rgba >> shift & 0xFF) / 255; };
        colors.push_back({channel(24), channel(16), channel(8), channel(0)});
        return true;
    }

    bool OpenSize(std::string_view digits) {
        const std::optional<unsigned> percent = TagNumber(digits, 10);
        if (!percent || *percent > LARGEST_SIZE_PERCENT) return false;
        scales.push_back(static_cast<float>(*percent) / 100);
        return true;
    }

    std::vector<Color> colors;
    std::vector<float> scales;
    int boldDepth = 0;
};

// What stands between the angle brackets that open `text`; empty without them.
std::string_view LeadingTag(std::string_view text) {
    if (!text.starts_with('<')) return {};
    // The closing bracket must come within the first LONGEST_TAG bytes, so a lone '<' costs only a
    // short search.
    const std::size_t end = text.substr(0, LONGEST_TAG).find('>');
    return end == std::string_view::npos ? std::string_view() : text.substr(1, end - 1);
}

}  // namespace

void RichText::Parse(std::string_view text, bool areTagsRead) {
    characters.clear();
    styles.clear();
    OpenTags tags;
    while (!text.empty()) {
        const std::string_view tag = areTagsRead ? LeadingTag(text) : std::string_view();
        if (tag == "br") {
            characters.push_back('\n');
            text.remove_prefix(tag.size() + 2);
        } else if (!tag.empty() && tags.Read(tag)) {
            text.remove_prefix(tag.size() + 2);
        } else if (const char32_t character = TakeCharacter(text); character != '\r') {
            characters.push_back(character == '\t' ? U' ' : character);
        }
        // Only the characters just added take the style; earlier ones keep theirs, and both lists
        // stay equally long.
        styles.resize(characters.size(), tags.Style());
    }
}

}  // namespace engine
