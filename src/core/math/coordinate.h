/*
 * Two integers compared by value; a null pointer equals no coordinate.
 */
#pragma once

#include "core/game.h"

namespace game {

struct Coordinate {
    int x = 0;
    int y = 0;

    bool IsEquals(const Coordinate* other) const { return other && x == other->x && y == other->y; }

    RECORD(x, y);
};

}  // namespace game
