#pragma once

#include "engine/ui/inspection.h"
#include "engine/ui/text/label.h"

namespace game {

// The visible labels that show a key of the localisation, or an unfilled {0}, in place of a text.
inline std::vector<std::string> BareKeysOnScreen() {
    std::vector<std::string> found;
    for (const engine::Label* label : engine::VisibleLabels()) {
        if (label->Text().find_first_of("_{") != std::string::npos) found.push_back(label->Text());
    }
    return found;
}

}  // namespace game
