/*
 * Changes vectors axis by axis, with NaN as the sign for an axis that was not given, and offers a
 * few random, rotation and screen helpers.
 */
#include "core/extensions/vectors.h"

#include "engine/input/screen.h"

namespace game::Extensions {

Vector3 SetValues(Vector3 vector, float x, float y, float z) {
    // NaN is unequal even to itself, so KEEP can be recognised by isnan but not by a comparison.
    return {std::isnan(x) ? vector.x : x, std::isnan(y) ? vector.y : y, std::isnan(z) ? vector.z : z};
}

Vector3 AddValues(Vector3 vector, float x, float y, float z) {
    // An axis left at KEEP takes its value from ZERO here, and so adds nothing.
    return vector + SetValues(ZERO, x, y, z);
}

Vector3 RandomAngle() {
    return {Random::Range(0.f, 360.f), Random::Range(0.f, 360.f), Random::Range(0.f, 360.f)};
}

Vector3 RotatePointByYAxis(Vector3 point, float angleInRad) {
    const float cosine = std::cos(angleInRad);
    const float sine = std::sin(angleInRad);
    // A quarter turn takes (1, 0, 0) to (0, 0, 1); the height is not touched.
    return {point.x * cosine - point.z * sine, point.y, point.x * sine + point.z * cosine};
}

Vector2 ScreenToPoint(Vector2 screenPoint) {
    return screenPoint / Screen::Size();
}

}  // namespace game::Extensions
