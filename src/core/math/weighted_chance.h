#pragma once

#include "core/game.h"

namespace game {

// An entry of a list to draw from, authored as [item, weight].
template <class T>
struct WeightedChance {
    T item{};
    float weight = 0.f;

    RECORD(item, weight);
};

}  // namespace game
