#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

// A free tree that keeps its members in order. Include <nlohmann/json.hpp> to look inside one.
using Json = nlohmann::ordered_json;

// Parses text of at most 8 MB and 64 levels, with // comments. On failure `error` gets the place and the reason.
bool ParseJson(std::string_view text, Json& result, std::string* error = nullptr);
// Compact; bytes that are not UTF-8 are replaced.
std::string DumpJson(const Json& json);
// Objects merge member by member, a null member removes, and everything else replaces.
void MergeJson(Json& target, const Json& overrides);

}  // namespace engine
