#pragma once

#include "core/game.h"

namespace game {

// How the player blinks after it is put back at the start.
struct DamageEffectInfo {
    int amountOfFlashes = 0;
    float durationOfFlash = 0.f;  // seconds

    RECORD(amountOfFlashes, durationOfFlash);
};

}  // namespace game
