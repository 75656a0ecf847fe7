#pragma once

#include "core/game.h"

namespace game {

// A callback to hand to `count` things that end separately. The last of them runs `action`, which may be empty.
inline Action AfterAll(size_t count, Action action) {
    return [left = std::make_shared<size_t>(count), action = std::move(action)] {
        if (--*left == 0 && action) action();
    };
}

}  // namespace game
