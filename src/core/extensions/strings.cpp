/*
 * Converts between naming styles, and reads numbers and dates out of text without failing: input
 * that cannot be parsed is skipped or replaced by a fallback.
 */
#include "core/extensions/strings.h"

namespace game::Extensions {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Every capital starts a word, but of a run of digits only the first does, so "Stage12" is split
// before the 1 and not before the 2.
bool StartsWord(char c, char previous) {
    return (c >= 'A' && c <= 'Z') || (IsDigit(c) && !IsDigit(previous));
}

}  // namespace

std::string ToSnakeCase(std::string_view text) {
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        // The first character has no predecessor to look at, and must not get an underscore in
        // front.
        if (i > 0 && StartsWord(text[i], text[i - 1])) result += '_';
        result += text[i];
    }
    return ToLower(result);
}

std::string ToPascalCase(std::string_view text) {
    std::string result;
    for (std::string_view piece : Split(text, '_')) {
        const std::string_view word = Trim(piece);
        // A doubled or trailing underscore gives an empty piece, which adds nothing: "king__kong"
        // becomes "KingKong".
        if (!word.empty()) result += ToUpper(word.substr(0, 1)) + ToLower(word.substr(1));
    }
    return result;
}

std::vector<int> TryGetNumbersByString(std::string_view text, char separator, bool& isAllSuccess) {
    const std::vector<std::string_view> pieces = Split(text, separator);
    std::vector<int> numbers;
    for (std::string_view piece : pieces) {
        if (const std::optional<int> number = ParseInt(piece)) numbers.push_back(*number);
    }
    // Each skipped piece leaves the list one short: "1,x,3" split at commas has three pieces but
    // two numbers, so the flag is false.
    isAllSuccess = numbers.size() == pieces.size();
    return numbers;
}

int ToInt(std::string_view text) {
    return ParseInt(text).value_or(0);
}

float ToFloat(std::string_view text) {
    return ParseFloat(text).value_or(0.f);
}

std::string ToBinaryString(DateTime time) {
    return std::to_string(time.ToBinary());
}

DateTime ToDateTime(std::string_view text, DateTime fallback) {
    const std::optional<int64_t> packed = ParseInt64(text);
    // The fallback covers two failures: a text that is no integer, and an integer that is no
    // packed date.
    return packed ? DateTime::FromBinary(*packed).value_or(fallback) : fallback;
}

std::string ToTotalMMSS(TimeSpan span, std::string_view mask) {
    // Clamped first, so no minus sign reaches the mask. A span of 75 minutes shows as "15:00" with
    // the default one.
    const TimeSpan shown = std::max(span, TimeSpan{});
    return Format(mask, shown.Minutes(), shown.Seconds());
}

}  // namespace game::Extensions
