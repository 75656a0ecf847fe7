/*
 * Measures a polyline and finds a point on it by spending the travelled distance segment by
 * segment.
 */
#include "core/math/linear_movement.h"

namespace game {

float LinearMovement::AllPositionDistance(std::span<const Vector3> points) {
    float distance = 0.f;
    for (size_t i = 1; i < points.size(); ++i) distance += Distance(points[i - 1], points[i]);
    return distance;
}

Vector3 LinearMovement::PositionBytTime(std::span<const Vector3> points, float time, float speed, int& index) {
    index = 0;
    if (points.empty()) return ZERO;
    if (speed <= 0.f) return points.front();

    float remaining = speed * time;
    for (size_t i = 1; i < points.size(); ++i) {
        index = static_cast<int>(i);
        const Vector3 segment = points[i] - points[i - 1];
        const float length = Length(segment);
        // For points at 0, 3 and 10 on one axis and a distance of 5, the first segment takes 3 and
        // the remaining 2 lead to 5, with index 2.
        if (remaining <= length) return points[i - 1] + Normalized(segment) * remaining;
        remaining -= length;
    }
    return points.back();
}

}  // namespace game
