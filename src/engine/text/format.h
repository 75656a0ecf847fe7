// Formatting for texts that come from data. It never fails and does not depend on the locale.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

using FormatArgument = std::variant<int64_t, float, double, std::string_view>;

// Masks: "" (at most 7 significant digits for a float and 15 for a double, no trailing zeros, and all the whole digits
// of a large number rather than an exponent), "D2" (padded integer), "F2" (fixed), "N0" (fixed with thousands), and
// pictures of 0, #, a point and a comma such as "00", "0.##" or "#,##0". Halves round away from zero.
std::string FormatNumber(double value, std::string_view mask = {});
std::string FormatNumber(float value, std::string_view mask = {});

std::string FormatWith(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

namespace detail {

template <class T>
FormatArgument ToFormatArgument(const T& value) {
    if constexpr (std::is_integral_v<T>) {
        return static_cast<int64_t>(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return value;
    } else {
        return std::string_view(value);
    }
}

}  // namespace detail

// Fills in {0}, {1:D2}, {2:0.#}; {{ and }} are braces. What it cannot fill in stays as it is written.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return FormatWith(pattern, {detail::ToFormatArgument(args)...});
}

// None unless the whole text, less spaces around it, is one finite number in range.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

std::string_view Trim(std::string_view text);
std::vector<std::string_view> Split(std::string_view text, char separator);  // keeps empty pieces
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
std::string ToLower(std::string_view text);  // ASCII letters only
std::string ToUpper(std::string_view text);

}  // namespace engine
