#pragma once

#include "core/game.h"

namespace game {

// Headings about the vertical axis, in degrees: 0 along +z, 90 along +x, -90 along -x. Heights are ignored.
class CustomMath {
public:
    static float YAngle(Vector3 vector) { return std::atan2(vector.x, vector.z) * RADIANS_TO_DEGREES; }
    static float YAngleBetweenPoints(Vector3 begin, Vector3 end) { return YAngle(end - begin); }
};

}  // namespace game
