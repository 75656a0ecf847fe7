#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/game.h"

namespace game {

// A point or a direction, to within a hundredth of a unit.
MATCHER_P3(IsAt, x, y, z, "") {
    *result_listener << fmt::format("which is ({}, {}, {})", arg.x, arg.y, arg.z);
    return Distance(arg, Vector3(x, y, z)) < 0.01f;
}

}  // namespace game
