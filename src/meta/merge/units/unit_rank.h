#pragma once

#include "core/game.h"

namespace game {

// Names a kind of merge unit. Ranks order as the evolution does.
struct UnitRank {
    int stateIndex = 0;  // into the branch's states
    int chunkIndex = 0;  // of a chest, its kind

    auto operator<=>(const UnitRank&) const = default;
};

}  // namespace game
