/*
 * Evaluates Bezier curves as a weighted sum of their control points, with the binomial factors
 * worked out at compile time. Samples are even in time, not in distance along the curve.
 */
#include "core/math/bezier_curve_helper.h"

#include <array>

namespace game {
namespace {

constexpr float LAST_SAMPLE_LIMIT = 1.05f;

// Pascal's triangle.
constexpr auto binomicalCoefficients = [] {
    std::array<std::array<float, BezierCurveHelper::MAX_POINTS>, BezierCurveHelper::MAX_POINTS> rows{};
    for (size_t n = 0; n < rows.size(); ++n) {
        rows[n][0] = 1.f;
        // The array starts zeroed, so at k = n the second term is 0 and the row ends in 1.
        for (size_t k = 1; k <= n; ++k) rows[n][k] = rows[n - 1][k - 1] + rows[n - 1][k];
    }
    return rows;
}();

}  // namespace

Vector3 BezierCurveHelper::GetBezierPositionForTime(float time, std::span<const Vector3> points) {
    if (points.size() > MAX_POINTS) Fail("a Bezier curve has too many control points");
    const float t = std::min(time, 1.f);
    // With no points the degree is -1, the loop is skipped and the zero vector is returned.
    const int degree = static_cast<int>(points.size()) - 1;
    Vector3 position = ZERO;
    for (int i = 0; i <= degree; ++i) {
        // pow(0, 0) is 1, so at time 0 the whole weight falls on the first point, and at time 1 on
        // the last.
        const float share = std::pow(1.f - t, static_cast<float>(degree - i)) * std::pow(t, static_cast<float>(i));
        position += points[i] * (binomicalCoefficients[degree][i] * share);
    }
    return position;
}

std::vector<Vector3> BezierCurveHelper::GetPositionsByBeziePoints(std::span<const Vector3> points, float stepTime) {
    std::vector<Vector3> samples;
    if (stepTime <= 0.f) return samples;
    for (float t = 0.f; t < LAST_SAMPLE_LIMIT; t += stepTime) samples.push_back(GetBezierPositionForTime(t, points));
    return samples;
}

std::vector<Vector3> BezierCurveHelper::RoundLine(Vector3 centerPosition, Vector3 nextPosition,
                                                  Vector3 previousPosition, float roundDistance, float roundStep) {
    const std::array corner{centerPosition - Normalized(centerPosition - previousPosition) * roundDistance,
                            centerPosition, nextPosition - Normalized(nextPosition - centerPosition) * roundDistance};
    std::vector<Vector3> samples;
    if (roundStep <= 0.f) return samples;
    for (float t = 0.f; t <= 1.f; t += roundStep) samples.push_back(GetBezierPositionForTime(t, corner));
    return samples;
}

}  // namespace game
