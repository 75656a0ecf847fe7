#pragma once

#include <array>

#include "core/game.h"
#include "publisher/facade/quor_kit_controller.h"

namespace game {

// The first three of something have texts of their own; the others put their number into `postfixKey`.
inline std::string OrdinalText(int number, const std::array<std::string_view, 3>& keys, std::string_view postfixKey) {
    if (number >= 1 && number <= std::ssize(keys)) return QuorKitController::GetLocalizedString(keys[number - 1]);
    return Format(QuorKitController::GetLocalizedString(postfixKey), number);
}

}  // namespace game
