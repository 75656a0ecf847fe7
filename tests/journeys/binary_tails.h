#pragma once

#include <regex>

#include "engine/ui/inspection.h"
#include "engine/ui/text/label.h"

namespace game {

// The visible labels with a number of three or more decimals, which no amount of the game has: the tail of a binary
// fraction, such as 43.999996 for 44. A version such as 1.0.123 is not a number.
inline std::vector<std::string> BinaryTailsOnScreen() {
    static const std::regex TAIL(R"((^|[^\d.])\d+\.\d{3,}($|[^\d.]))");
    std::vector<std::string> found;
    for (const engine::Label* label : engine::VisibleLabels()) {
        if (std::regex_search(label->Text(), TAIL)) found.push_back(label->Text());
    }
    return found;
}

}  // namespace game
