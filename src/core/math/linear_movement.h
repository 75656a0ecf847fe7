#pragma once

#include <span>

#include "core/game.h"

namespace game {

// Travel along a polyline.
class LinearMovement {
public:
    static float AllPositionDistance(std::span<const Vector3> points);
    // Where a traveller is after `time`; it stops at the end. `index` gets the point that it is heading for.
    static Vector3 PositionBytTime(std::span<const Vector3> points, float time, float speed, int& index);
};

}  // namespace game
