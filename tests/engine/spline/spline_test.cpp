/*
 * Checks a spline's conversion between its local points and the world, then a follower moving
 * along one. Expected places follow from the object's position, rotation and scale.
 */
#include "engine/spline/spline.h"

#include "engine/spline/spline_follower.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using SplineTest = EngineTest;

TEST_F(SplineTest, RunsThroughItsPointsAndGoesWhereItsObjectDoes) {
    Spline& arc = Spawn<Spline>(R"({"position": [10, 0, 0], "rotation": [0, 90, 0], "scale": 2,
        "Spline": {"points": [[0, 0, 0], [0, 1, 2], [0, 0, 4]]}})");
    // The middle point (0, 1, 2) doubles to (0, 2, 4), turns to (4, 2, 0) and moves by 10 to (14,
    // 2, 0).
    EXPECT_LT(Distance(arc.PositionAt(0.5f), {14, 2, 0}), 1e-3);
    EXPECT_LT(Distance(arc.Evaluate(0.5f).forward, RIGHT), 1e-2);
    // A fraction beyond 1 is held at the end of the curve.
    EXPECT_LT(Distance(arc.PositionAt(7), {18, 0, 0}), 1e-3);
    EXPECT_NEAR(arc.Project(arc.PositionAt(0.3f) + FORWARD).percent, 0.3f, 1e-2);

    // SetPoint takes a world position, as reading it back shows.
    arc.SetPoint(0, {1, 2, 3});
    EXPECT_LT(Distance(arc.PositionAt(0), {1, 2, 3}), 1e-3);
    arc.SetPoints({});
    // Without points the object's own position stands in.
    EXPECT_EQ(arc.Project(ZERO).position, Vector3(10, 0, 0));
}

TEST_F(SplineTest, AFollowerKeepsItsSpeedAndReportsEachEndOnce) {
    Spline& path = Spawn<Spline>(R"({"scale": 2, "Spline": {"points": [[0, 0, 0], [0, 0, 2], [0, 0, 6]]}})");
    SplineFollower& fish = Spawn<SplineFollower>(R"({"SplineFollower": {"speed": 6, "offset": [1, 2]}})");
    std::string arrivals;
    fish.OnEndReached.Add(this, [&] { arrivals += "end "; });
    fish.OnBeginningReached.Add(this, [&] { arrivals += "beginning "; });
    fish.SetSpline(path);
    // The path is 12 units long in the world. One second at speed 6 covers half of it, whatever
    // the spacing of the points.
    Step(60);
    EXPECT_LT(Distance(fish.Owner().Position(), {1, 2, 6}), 0.05);
    // The end comes after one more second; the remaining half second must not report it again.
    Step(90);
    fish.SetDirection(SplineDirection::Backward);
    Step(150);
    EXPECT_EQ(arrivals, "end beginning ");
    EXPECT_LT(Distance(fish.Owner().Forward(), -FORWARD), 1e-3);
}

}  // namespace
}  // namespace engine
