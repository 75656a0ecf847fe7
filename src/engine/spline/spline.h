#pragma once

#include <span>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace engine {

enum class SplineSpace { World, Local };

// A place on a spline, in world space.
struct SplineSample {
    Vector3 position{0};
    Vector3 forward{0, 0, 1};  // towards the end
    Vector3 up{0, 1, 0};
    float percent = 0;
};

// A smooth path through points that are held in its object's space, so that it moves, turns and scales with it.
// A percent runs from 0 at the first point to 1 at the last, evenly by length. Every change counts at once, also on
// an inactive object: there is nothing to rebuild. Without points it stays at its object's position.
class Spline : public Component {
public:
    int PointCount() const { return static_cast<int>(points.size()); }
    Vector3 Point(int index, SplineSpace space = SplineSpace::World) const;
    void SetPoint(int index, Vector3 position, SplineSpace space = SplineSpace::World);
    void SetPoints(std::span<const Vector3> positions, SplineSpace space = SplineSpace::World);
    void SetNormals(std::span<const Vector3> localNormals);  // one for each point; a missing one is up

    SplineSample Evaluate(float percent) const;  // clamped to the two ends
    Vector3 PositionAt(float percent) const { return Evaluate(percent).position; }
    SplineSample Project(Vector3 point) const;  // the place nearest to a world point
    float Length() const;                       // in world units

private:
    struct Knot {
        Vector3 position;
        float distance;  // from the start, in its object's units
    };

    int SegmentCount() const { return isClosed ? PointCount() : PointCount() - 1; }
    std::size_t Wrap(int index) const;
    Vector3 LocalPosition(float parameter) const;  // the parameter is n at point n
    Vector3 LocalNormal(float parameter) const;
    const std::vector<Knot>& Knots() const;

    std::vector<Vector3> points;
    std::vector<Vector3> normals;
    bool isClosed = false;  // goes on from the last point to the first

    mutable std::vector<Knot> knots;  // empty until needed after a change

    AUTHORED(Spline, Component, points, normals, isClosed);
};

}  // namespace engine
