/*
 * Parses, writes and merges JSON through nlohmann's library, with parse failures given as false
 * and a reason.
 */
#include "engine/data/json.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace engine {

bool ParseJson(std::string_view text, Json& result, std::string* error) {
    static constexpr size_t MAX_SIZE = 8 << 20;
    static constexpr int MAX_DEPTH = 64;
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        // Throwing ends the parse at once; returning false would only drop this value and go on.
        if (depth > MAX_DEPTH) throw std::length_error("nested too deeply");
        return true;
    };
    try {
        if (text.size() > MAX_SIZE) throw std::length_error("too large");
        result = Json::parse(text, limitDepth, /*allow_exceptions=*/true, /*ignore_comments=*/true);
        return true;
    } catch (const std::exception& exception) {
        std::string_view reason = exception.what();
        // The library's messages start with a bracketed tag, which is cut off. The two length
        // errors above have none.
        if (reason.starts_with('[')) reason.remove_prefix(reason.find("] ") + 2);
        if (error) *error = reason;
        return false;
    }
}

std::string DumpJson(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void MergeJson(Json& target, const Json& overrides) {
    target.merge_patch(overrides);
}

}  // namespace engine
