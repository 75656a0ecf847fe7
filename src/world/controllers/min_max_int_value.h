/*
 * Two whole-number bounds and a random draw between them; left unset, they yield 0.
 */
#pragma once

#include "core/game.h"

namespace game {

struct MinMaxIntValue {
    int minValue = 0;
    int maxValue = 0;

    // Both ends included.
    int RandomValue() const { return Random::Range(minValue, maxValue + 1); }

    RECORD(minValue, maxValue);
};

}  // namespace game
