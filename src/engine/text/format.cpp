/*
 * Turns numbers into text by mask, fills patterns with arguments, and parses and edits plain text.
 * A finite number is first written out by to_chars, and the mask, read into a style, is applied to
 * those characters, so rounding, padding and grouping are edits of text. FormatWith cuts a pattern
 * into literals and fields and sends numeric fields down the same path. Trim, Split and a parsed
 * style hold views into their input, which has to outlive them.
 */
#include "engine/text/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace engine {

namespace {

// Caps the decimals that a mask from data can ask for: F1000 gives 30.
constexpr int MOST_DIGITS = 30;

struct NumberStyle {
    int minWhole = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool hasThousands = false;
    std::string_view prefix;
    std::string_view suffix;
};

// Tries a letter with an optional count first, then a picture. "#,##0.00 gold" asks for at least
// one whole digit, two decimals, thousands and the suffix " gold". Any other mask without 0 or #
// gives none, and the number is formatted as if it had no mask.
std::optional<NumberStyle> ParseNumberMask(std::string_view mask) {
    if (mask.empty()) return std::nullopt;
    const std::optional<int> count = ParseInt(mask.substr(1));
    // A lone F or N means two decimals, a lone D one digit. The picture "00" also gets in here,
    // since its second 0 parses as a count, and falls through to the code below.
    if (mask.size() == 1 || count) {
        const int digits = std::clamp(count.value_or(2), 0, MOST_DIGITS);
        const char letter = ToUpper(mask)[0];
        if (letter == 'D') return NumberStyle{.minWhole = count ? std::max(digits, 1) : 1};
        if (letter == 'F' || letter == 'N') return NumberStyle{1, digits, digits, letter == 'N'};
    }
    const size_t first = mask.find_first_of("0#.");
    const size_t last = mask.find_last_of("0#");
    if (last == std::string_view::npos) return std::nullopt;

    const std::string_view picture = mask.substr(first, last - first + 1);
    const std::string_view whole = picture.substr(0, picture.find('.'));
    const std::string_view decimals = picture.substr(std::min(whole.size() + 1, picture.size()), MOST_DIGITS);
    const auto zeros = [](std::string_view part) { return static_cast<int>(std::ranges::count(part, '0')); };
    return NumberStyle{zeros(whole),
                       zeros(decimals),
                       static_cast<int>(decimals.size()),
                       whole.find(',') != std::string_view::npos,
                       mask.substr(0, first),
                       mask.substr(last + 1)};
}

void IncrementDigits(std::string& digits) {
    for (size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
    digits.insert(0, 1, '1');
}

// Rounds the decimal text rather than the binary value, so that 2.675 becomes 2.68 as a reader expects.
std::string ApplyStyle(std::string_view plain, const NumberStyle& style) {
    const bool isNegative = plain.starts_with('-');
    plain.remove_prefix(isNegative);
    const size_t point = std::min(plain.find('.'), plain.size());
    std::string decimals(plain.substr(std::min(point + 1, plain.size())));
    // Keeps one digit past the last decimal, padding with zeros if need be. 2.675 with two
    // decimals splits into 267 and a 5, which rounds 267 up to 268. The sign is already off, so
    // halves move away from zero.
    decimals.resize(style.maxDecimals + 1, '0');
    std::string digits = std::string(plain.substr(0, point)) + decimals.substr(0, style.maxDecimals);
    if (decimals.back() >= '5') IncrementDigits(digits);
    // -0.001 with two decimals is 000 here and loses its minus.
    const bool isZero = digits.find_first_not_of('0') == std::string::npos;

    // Counted from the end, because rounding may add a digit: 9.999 becomes 1000, thus 10 and 00.
    std::string whole = digits.substr(0, digits.size() - style.maxDecimals);
    decimals = digits.substr(whole.size());
    while (std::ssize(decimals) > style.minDecimals && decimals.back() == '0') decimals.pop_back();
    // A lone zero is dropped and comes back only through minWhole, so 0.5 is .5 under "#.#" and
    // 0.5 under "0.#".
    if (whole == "0") whole.clear();
    if (std::ssize(whole) < style.minWhole) whole.insert(0, style.minWhole - whole.size(), '0');
    // Right to left, so an inserted comma does not shift the places still to come: 1234567 gets
    // one at 4, then at 1.
    for (auto i = std::ssize(whole) - 3; style.hasThousands && i > 0; i -= 3) whole.insert(i, 1, ',');
    return fmt::format("{}{}{}{}{}{}", isNegative && !isZero ? "-" : "", style.prefix, whole,
                       decimals.empty() ? "" : ".", decimals, style.suffix);
}

// A float holds 7 decimal digits for sure and a double 15; the shortest exact text of a computed value shows the digits
// beyond them (20 × 2.1999998 is 43.999996), so the text without a mask keeps no more than these.
template <class Number>
constexpr int SIGNIFICANT_DIGITS = std::is_same_v<Number, float> ? 7 : 15;

// The decimals that keep `plain` within `significant` digits. Whole digits are never given up, so a large whole number
// keeps all of its digits and needs no exponent.
int DecimalsWithin(std::string_view plain, int significant) {
    const size_t found = plain.find_first_of("123456789");
    if (found == std::string_view::npos) return 0;
    const auto point = static_cast<int>(std::min(plain.find('.'), plain.size()));
    const auto first = static_cast<int>(found);
    // 43.999996 has 2 whole digits, which leaves 5 of 7 for decimals and rounds it to 44. For 0.05
    // the -1 allows 8 decimals, as leading zeros are not significant. A minus sign shifts both
    // positions alike.
    const int wholeDigits = first < point ? point - first : point - first + 1;  // 0.05 has -1
    return std::max(significant - wholeDigits, 0);
}

template <class Number>
std::string FormatAnyNumber(Number value, std::string_view mask) {
    // Large enough for the fixed form of a double, whose extremes need 309 whole digits or some
    // 325 decimals.
    char buffer[400];
    char* end = nullptr;
    if constexpr (std::is_floating_point_v<Number>) {
        if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
        end = std::to_chars(buffer, std::end(buffer), value, std::chars_format::fixed).ptr;
    } else {
        end = std::to_chars(buffer, std::end(buffer), value).ptr;
    }
    const std::string_view plain(buffer, end);
    if (const std::optional<NumberStyle> style = ParseNumberMask(mask)) return ApplyStyle(plain, *style);
    if constexpr (std::is_floating_point_v<Number>) {
        return ApplyStyle(plain, {.maxDecimals = DecimalsWithin(plain, SIGNIFICANT_DIGITS<Number>)});
    }
    return std::string(plain);
}

// `field` is what stands between the braces.
std::optional<std::string> FormatField(std::string_view field, std::initializer_list<FormatArgument> arguments) {
    const size_t colon = std::min(field.find(':'), field.size());
    const std::optional<int> index = ParseInt(field.substr(0, colon));
    if (!index || *index < 0 || *index >= std::ssize(arguments)) return std::nullopt;
    const std::string_view mask = field.substr(std::min(colon + 1, field.size()));
    const auto format = [mask]<class T>(const T& value) {
        if constexpr (std::is_arithmetic_v<T>) {
            return FormatAnyNumber(value, mask);
        } else {
            return std::string(value);
        }
    };
    return std::visit(format, arguments.begin()[*index]);
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // from_chars takes no leading plus. With "+-5" the plus stays on, so that it fails and does
    // not read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, which rejects 12abc, and isfinite rejects the inf and nan
    // that from_chars accepts.
    const bool isValid = error == std::errc() && end == text.data() + text.size() && std::isfinite(value);
    return isValid ? std::optional(value) : std::nullopt;
}

std::string ShiftLetters(std::string_view text, char from, char to) {
    std::string shifted(text);
    for (char& letter : shifted) {
        if (letter >= from && letter < from + 26) letter = static_cast<char>(letter - from + to);
    }
    return shifted;
}

}  // namespace

std::string FormatNumber(double value, std::string_view mask) {
    return FormatAnyNumber(value, mask);
}
std::string FormatNumber(float value, std::string_view mask) {
    return FormatAnyNumber(value, mask);
}

// Each pass removes at least one character, so the loop ends. Doubled braces are tested first, so
// {{0}} gives {0}. When a field cannot be filled, its brace is copied and the rest follows as
// ordinary characters. Inserted values are not scanned again.
std::string FormatWith(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    std::string text;
    while (!pattern.empty()) {
        const size_t close = pattern.starts_with('{') ? pattern.find('}') : std::string_view::npos;
        if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
            text += pattern[0];
            pattern.remove_prefix(2);
        } else if (const auto field = close == std::string_view::npos
                                          ? std::nullopt
                                          : FormatField(pattern.substr(1, close - 1), arguments)) {
            text += *field;
            pattern.remove_prefix(close + 1);
        } else {
            text += pattern[0];
            pattern.remove_prefix(1);
        }
    }
    return text;
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}
std::optional<int64_t> ParseInt64(std::string_view text) {
    return ParseNumber<int64_t>(text);
}
std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}
std::optional<double> ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

std::string_view Trim(std::string_view text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

// Gives one piece more than there are separators, so an empty text gives one empty piece.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        pieces.push_back(text.substr(0, end));
    }
    pieces.push_back(text);
    return pieces;
}

// Does not search what it inserted: aaa with aa replaced by b gives ba. An empty `from` leaves the
// text as it is.
std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string replaced;
    for (size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;
         text.remove_prefix(at + from.size())) {
        replaced.append(text.substr(0, at)).append(to);
    }
    return replaced.append(text);
}

std::string ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}
std::string ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

}  // namespace engine
