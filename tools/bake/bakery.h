#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "bake/baker.h"

namespace bake {

struct BakeFolders {
    std::filesystem::path content;
    std::filesystem::path output;
    // Optional. Results are kept here under the hash of their description, for every checkout that names it.
    std::filesystem::path cache;
};

struct BakeReport {
    int baked = 0;
    int fromCache = 0;
    int unchanged = 0;
    int removed = 0;
    std::vector<std::string> faults;  // one line each: file, place and problem
};

// Brings the output folder in line with the content: bakes what changed, on all cores, and removes what has lost
// its source. A faulty source leaves no output and does not hold up the others.
BakeReport BakeContent(std::span<const Baker* const> bakers, const BakeFolders& folders);

}  // namespace bake
