// The JSON form of a tree of objects, as docs/engine/objects.md describes it.
#pragma once

#include <string>
#include <string_view>

#include "engine/data/json.h"

namespace engine {

class ResourceFile;

// In an expanded document each object and component has this member: key -> where its value was written.
// Under the empty key stands the place of the object or component itself.
inline constexpr std::string_view ORIGINS_KEY = "~origins";

bool IsComponentKey(std::string_view key);

// Replaces every "extends" by what it names and every variable by its value. Faults are reported, and what is left
// is well formed: objects, their components and their "children" are all JSON objects.
Json ExpandDocument(const Json& written, const std::string& fileLabel);
Json ExpandDocument(const ResourceFile& file);

// Whether the file is only a base for others.
bool IsAbstractDocument(const ResourceFile& file);

}  // namespace engine
