#pragma once

#include <string>
#include <vector>

namespace harness {

struct ContentReport {
    std::vector<std::string> faults;  // "file: place: message", each once
    std::vector<std::string>
        unusedClasses;  // components that no template or scene has, nor a subclass of them, and that no code adds
    int fileCount = 0;
};

// Loads every template, scene and asset whose path starts with the prefix, and has each validate itself.
// The engine must have been started.
ContentReport CheckContent(std::string_view prefix = {});

}  // namespace harness
