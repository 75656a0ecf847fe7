/*
 * Samples a figure by per cent and flattens each point to yPosition. The ellipse flag wins over
 * the straight run, and the Bezier curve is used when neither is set.
 */
#include "core/math/lines.h"

#include "core/extensions/vectors.h"
#include "core/math/bezier_curve_helper.h"

namespace game {

std::vector<Vector3> Lines::GetPositions() const {
    constexpr int WHOLE = 100;
    std::vector<Vector3> positions;
    // The clamp makes a step of 0 or less count as 1, so the loop ends. A step of 30 gives 0, 30,
    // 60 and 90; one above 100 gives only the start.
    for (int percent = 0; percent <= WHOLE; percent += Clamp(step, 1, WHOLE + 1)) {
        const Vector3 point = PointAt(static_cast<float>(percent) / WHOLE);
        positions.emplace_back(point.x, yPosition, point.z);
    }
    return positions;
}

Vector3 Lines::PointAt(float fraction) const {
    if (isEllipse) {
        const float turn = fraction * 2.f * PI;
        const Vector3 onRim(std::cos(turn) * a, 0.f, std::sin(turn) * b);
        return ellipsePosition + Extensions::RotatePointByYAxis(onRim, rotationAngle * DEGREES_TO_RADIANS);
    }
    if (useAngle) {
        const Vector3 start = beziePoints.empty() ? ZERO : beziePoints.front();
        return start + Extensions::RotatePointByYAxis(RIGHT * (magnitude * fraction), angle * DEGREES_TO_RADIANS);
    }
    return BezierCurveHelper::GetBezierPositionForTime(fraction, beziePoints);
}

}  // namespace game
