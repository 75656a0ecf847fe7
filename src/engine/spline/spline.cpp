/*
 * Runs a Catmull-Rom curve through the points and measures it with a table of knots, so that a
 * percent means a share of the length. Evaluate goes from percent to distance to curve parameter;
 * Project finds the nearest chord and hands its percent back to Evaluate. Knots fills the table on
 * first use and SetPoint empties it. Points and table are in the object's space, and results are
 * converted to world space on each call.
 */
#include "engine/spline/spline.h"

#include <algorithm>
#include <limits>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

#include "engine/scene/scene_object.h"

namespace engine {
namespace {

// Three points on an open path give 2 segments, so 32 chords and 33 knots.
constexpr int KNOTS_PER_SEGMENT = 16;

}  // namespace

REGISTER(Spline);

Vector3 Spline::Point(int index, SplineSpace space) const {
    // Throws std::out_of_range for a bad index, also a negative one, which becomes a huge unsigned
    // number.
    const Vector3 local = points.at(index);
    return space == SplineSpace::World ? Owner().TransformPoint(local) : local;
}

void Spline::SetPoint(int index, Vector3 position, SplineSpace space) {
    points.at(index) = space == SplineSpace::World ? Owner().InverseTransformPoint(position) : position;
    knots.clear();
}

void Spline::SetPoints(std::span<const Vector3> positions, SplineSpace space) {
    points.resize(positions.size());
    for (int i = 0; i < PointCount(); ++i) SetPoint(i, positions[i], space);
}

// Leaves the knots alone, since they depend only on positions.
void Spline::SetNormals(std::span<const Vector3> localNormals) {
    normals.assign(localNormals.begin(), localNormals.end());
}

SplineSample Spline::Evaluate(float percent) const {
    percent = std::clamp(percent, 0.f, 1.f);
    if (points.size() < 2) return {.position = points.empty() ? Owner().Position() : Point(0), .percent = percent};

    const std::vector<Knot>& table = Knots();
    const float distance = percent * table.back().distance;
    // The first and last knots are left out of the search, so there is always a knot before the
    // result and the result is never past the end. With knots at 0, 2 and 6 and percent 0.5, the
    // distance is 3, the result is the knot at 6, and between is (3 - 2) / 4 = 0.25.
    const auto next = std::ranges::lower_bound(table.begin() + 1, table.end() - 1, distance, {}, &Knot::distance);
    const float gap = next->distance - next[-1].distance;
    const float between = gap > 0 ? (distance - next[-1].distance) / gap : 0;
    const float parameter = (static_cast<float>(next - table.begin() - 1) + between) / KNOTS_PER_SEGMENT;

    constexpr float NEARBY = 0.02f;
    // The direction comes from two places close by. LocalPosition clamps both, so at an end only
    // one side counts.
    const Vector3 behind = LocalPosition(parameter - NEARBY);
    const Vector3 ahead = LocalPosition(parameter + NEARBY);
    const SceneObject& object = Owner();
    return {object.TransformPoint(LocalPosition(parameter)),
            Normalized(object.Rotation() * ((ahead - behind) * object.WorldScale())),
            Normalized(object.Rotation() * LocalNormal(parameter)), percent};
}

SplineSample Spline::Project(Vector3 point) const {
    // Coinciding points have no length to divide by below. The call to Knots also fills the table
    // that the loop reads directly.
    if (points.size() < 2 || Knots().back().distance == 0) return Evaluate(0);
    float leastGap = std::numeric_limits<float>::infinity();
    float distance = 0;
    for (std::size_t i = 1; i < knots.size(); ++i) {
        // Chords are compared in world space, because an uneven scale can change which one is
        // nearest. The distance stays in local units to match the table.
        const Vector3 from = Owner().TransformPoint(knots[i - 1].position);
        const Vector3 chord = Owner().TransformPoint(knots[i].position) - from;
        const float squaredLength = glm::dot(chord, chord);
        const float along = squaredLength > 0 ? std::clamp(glm::dot(point - from, chord) / squaredLength, 0.f, 1.f) : 0;
        const float gap = glm::distance(point, from + chord * along);
        if (gap >= leastGap) continue;
        leastGap = gap;
        distance = glm::mix(knots[i - 1].distance, knots[i].distance, along);
    }
    return Evaluate(distance / knots.back().distance);
}

float Spline::Length() const {
    if (points.size() < 2) return 0;
    const std::vector<Knot>& table = Knots();
    const Vector3 scale = Owner().WorldScale();
    float length = 0;
    for (std::size_t i = 1; i < table.size(); ++i) {
        // Each chord is scaled by itself, as an uneven scale cannot be applied to the sum. With
        // scale (2, 1, 1), a chord (3, 4, 0) of length 5 becomes (6, 4, 0), about 7.2.
        length += glm::length((table[i].position - table[i - 1].position) * scale);
    }
    return length;
}

std::size_t Spline::Wrap(int index) const {
    // With 4 points, -1 and 4 become 3 and 0 when closed, but 0 and 3 when open. Needs at least
    // one point.
    return isClosed ? (index + PointCount()) % PointCount() : std::clamp(index, 0, PointCount() - 1);
}

// An open end continues straight on, so that the path does not slow down or bend there.
Vector3 Spline::LocalPosition(float parameter) const {
    parameter = std::clamp(parameter, 0.f, static_cast<float>(SegmentCount()));
    // At the very end the parameter equals the segment count; this keeps it in the last segment,
    // at fraction 1.
    const int segment = std::min(static_cast<int>(parameter), SegmentCount() - 1);
    const Vector3 from = points[Wrap(segment)];
    const Vector3 to = points[Wrap(segment + 1)];
    const Vector3 before = isClosed || segment > 0 ? points[Wrap(segment - 1)] : 2.f * from - to;
    const Vector3 after = isClosed || segment + 1 < SegmentCount() ? points[Wrap(segment + 2)] : 2.f * to - from;
    return glm::catmullRom(before, from, to, after, parameter - static_cast<float>(segment));
}

Vector3 Spline::LocalNormal(float parameter) const {
    const auto at = [this](int index) { return Wrap(index) < normals.size() ? normals[Wrap(index)] : UP; };
    const int segment = static_cast<int>(parameter);
    return glm::mix(at(segment), at(segment + 1), parameter - static_cast<float>(segment));
}

// Needs at least one point. Each distance adds a straight chord to the one before, so the
// distances never decrease, as the search in Evaluate requires.
const std::vector<Spline::Knot>& Spline::Knots() const {
    if (!knots.empty()) return knots;
    knots.push_back({points.front(), 0});
    for (int i = 1; i <= SegmentCount() * KNOTS_PER_SEGMENT; ++i) {
        const Vector3 position = LocalPosition(static_cast<float>(i) / KNOTS_PER_SEGMENT);
        knots.push_back({position, knots.back().distance + glm::distance(knots.back().position, position)});
    }
    return knots;
}

}  // namespace engine
