#pragma once

#include "core/game.h"

namespace game {

struct ShakeInfo {
    Vector3 shakeForce = ZERO;  // degrees about each axis
    float shakeDuration = 0.f;  // seconds

    RECORD(shakeForce, shakeDuration);
};

}  // namespace game
