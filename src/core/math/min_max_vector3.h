#pragma once

#include "core/game.h"

namespace game {

// A box between two corners, authored as [[x, y, z], [x, y, z]].
struct MinMaxVector3 {
    Vector3 minValue = ZERO;
    Vector3 maxValue = ZERO;

    // Each axis is drawn by itself.
    Vector3 RandomValue() const {
        return {Random::Range(minValue.x, maxValue.x), Random::Range(minValue.y, maxValue.y),
                Random::Range(minValue.z, maxValue.z)};
    }
    float Distance() const { return Length(maxValue - minValue); }
    Vector3 ValueBetween(float factor) const { return Lerp(minValue, maxValue, factor); }

    RECORD(minValue, maxValue);
};

}  // namespace game
