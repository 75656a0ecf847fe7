#pragma once

#include <span>

#include "core/game.h"

namespace game {

// Bezier curves from the first control point at time 0 to the last at time 1.
class BezierCurveHelper {
public:
    static constexpr int MAX_POINTS = 12;  // more are an error

    // Holds the end past time 1 and extrapolates before 0. No points give the zero vector.
    static Vector3 GetBezierPositionForTime(float time, std::span<const Vector3> points);
    // Samples from time 0 in steps for as long as the time is under 1.05. A step that is not positive gives none.
    static std::vector<Vector3> GetPositionsByBeziePoints(std::span<const Vector3> points, float stepTime);
    // Samples of a curve that cuts the corner at `centerPosition`.
    static std::vector<Vector3> RoundLine(Vector3 centerPosition, Vector3 nextPosition, Vector3 previousPosition,
                                          float roundDistance, float roundStep);
};

}  // namespace game
