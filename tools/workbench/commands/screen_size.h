/*
 * Turns the text of a screen size into numbers and accepts it only when both sides are in range.
 */
#pragma once

#include <stdexcept>

#include "engine/math/math.h"
#include "engine/text/format.h"

namespace workbench {

// Reads "540x960", or throws the message for the user.
inline engine::Vector2Int ParseScreenSize(std::string_view text) {
    // A side that is no number becomes 0 and fails the lower bound below.
    const auto sides = engine::Split(text, 'x');
    const engine::Vector2Int size(engine::ParseInt(sides.front()).value_or(0),
                                  engine::ParseInt(sides.back()).value_or(0));
    // The count catches "540x960x2", whose first and last sides would pass.
    if (sides.size() != 2 || std::min(size.x, size.y) < 16 || std::max(size.x, size.y) > 8192) {
        throw std::invalid_argument("a size is WIDTHxHEIGHT, each from 16 to 8192");
    }
    return size;
}

}  // namespace workbench
