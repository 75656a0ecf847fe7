#pragma once

#include <limits>

#include "core/game.h"

namespace game::Extensions {

// Given for an axis, leaves that axis as it is.
inline constexpr float KEEP = std::numeric_limits<float>::quiet_NaN();

Vector3 SetValues(Vector3 vector, float x = KEEP, float y = KEEP, float z = KEEP);
Vector3 AddValues(Vector3 vector, float x = KEEP, float y = KEEP, float z = KEEP);

// The point at height 0.
inline Vector3 OnGround(Vector3 point) {
    return {point.x, 0.f, point.z};
}
inline Vector2 ToVector2(Vector3 vector) {
    return {vector.x, vector.y};
}
inline Vector3 Invert(Vector3 vector) {
    return SafeDivide(ONE, vector);
}

// Euler angles, each in [0, 360].
Vector3 RandomAngle();
// Turns from +x towards +z.
Vector3 RotatePointByYAxis(Vector3 point, float angleInRad);
// Pixels to fractions of the screen.
Vector2 ScreenToPoint(Vector2 screenPoint);

inline bool Equals(const Color& a, const Color& b) {
    return a == b;
}

}  // namespace game::Extensions
