/*
 * Converts between languages and their codes through one table indexed by the enum's value, so
 * both directions always agree.
 */
#include "publisher/sdk/localization/quor_kit_language.h"

#include <algorithm>
#include <array>

namespace game {

namespace {

// The order must be that of QuorKitLanguage, with a slot for Unknown before Hindi. The assertion
// below checks only the length, so swapped entries would go unnoticed.
constexpr auto LANGUAGE_CODES = std::to_array<std::string_view>(
    {"af", "ar", "eu", "be", "bg", "ca", "zh", "cs", "da", "nl", "en",      "et",      "fo", "fi", "fr",
     "de", "el", "he", "hu", "is", "id", "it", "ja", "ko", "lv", "lt",      "no",      "pl", "pt", "ro",
     "ru", "sh", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi", "zh-Hans", "zh-Hant", "",   "hi"});
static_assert(LANGUAGE_CODES.size() == static_cast<size_t>(QuorKitLanguage::Hindi) + 1);

}  // namespace

std::string_view LanguageCode(QuorKitLanguage language) {
    return LANGUAGE_CODES.at(static_cast<size_t>(language));
}

QuorKitLanguage LanguageOfCode(std::string_view code) {
    // Only an exact match counts: "en" gives English, but "EN" gives Unknown.
    const auto found = std::ranges::find(LANGUAGE_CODES, code);
    if (found == LANGUAGE_CODES.end()) return QuorKitLanguage::Unknown;
    return static_cast<QuorKitLanguage>(found - LANGUAGE_CODES.begin());
}

}  // namespace game
