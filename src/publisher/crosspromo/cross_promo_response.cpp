/*
 * Decides whether a line's id may become part of a file name, and builds that name from the id and
 * the creative's type.
 */
#include "publisher/crosspromo/cross_promo_response.h"

namespace game {

namespace {

constexpr size_t LONGEST_ID = 100;

bool IsIdCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == '.';
}

}  // namespace

bool CrossPromoResponseLine::HasSafeId() const {
    if (ExternalId.empty() || ExternalId.size() > LONGEST_ID) return false;
    // A dot may stand inside but not at either end: "a.b" passes, ".a" does not.
    return ExternalId.front() != '.' && ExternalId.back() != '.' && std::ranges::all_of(ExternalId, IsIdCharacter);
}

std::string CrossPromoResponseLine::GetLocalName() const {
    return fmt::format("{}{}{}", CACHE_PREFIX, ExternalId, CreativeType == "video" ? VIDEO_EXTENSION : "");
}

}  // namespace game
