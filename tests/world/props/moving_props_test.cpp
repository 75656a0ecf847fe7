/*
 * Checks props that move or break by themselves: riders on circles, curves and shuttles, breakable
 * obstacles, schools of fish and splines made in play. Most tests spawn a prop from a template
 * with a few settings changed, let time pass and compare positions with values worked out from
 * those settings. The circle is the exception, as it is moved by direct calls to UpdateObject.
 */
#include "engine/physics/body.h"
#include "engine/spline/spline.h"
#include "world/controllers/spline_manager.h"
#include "world/props/breaking_obstacle.h"
#include "world/props/breaking_obstacle_part.h"
#include "world/props/circular_movement.h"
#include "world/props/fish_follow_spline.h"
#include "world/world_test.h"

namespace game {

using MovingPropsTest = WorldTest;

TEST_F(MovingPropsTest, RidersMoveAndStayWithTheirTileWhenItIsLaidElsewhere) {
    AddTile("busy", "", R"("Circle": {"extends": "world/props/circling"}, "Curve": {"extends": "world/props/curving"},
                           "Shuttle": {"extends": "world/props/shuttling"})");
    Build(R"("let": {"tiles": ["test/busy"]})");
    StepSeconds(1.f);
    GroundChunk& tile = *TileAt(0, 0);
    // Moves far enough for the tile to be laid elsewhere, while the reference to it is kept.
    MoveTo(300, -300);
    Step();

    for (const char* path : {"Surface/Circle/Rider", "Surface/Curve/Rider", "Surface/Shuttle/Rider"}) {
        const SceneObject& rider = *tile.Owner().Find(path);
        const Vector3 before = rider.LocalPosition();
        StepSeconds(0.5f);
        EXPECT_GT(Distance(before, rider.LocalPosition()), 0.1f) << path;
        // A rider that had kept its old place in the world would now be hundreds of units from its
        // tile.
        EXPECT_LT(Length(rider.LocalPosition()), 5.f) << path;
    }
}

TEST_F(MovingPropsTest, ACircleBreathesAndStops) {
    auto& circle = Spawn<CircularMovement>(R"({"extends": "world/props/circling", "let": {"radius": 2, "lap": 4},
        "children": {"Rider": {"CircularMovement": {"useDynamicRadius": true, "maxRadius": 6, "maxRadiusDuration": 4,
                                                    "maxRadiusCurve": "linear"}}}})");
    circle.UpdateObject(0.f);
    circle.UpdateObject(1.f);
    // One second is a quarter of the 4 second lap, which leads to the z axis. It is also a quarter
    // of the way from radius 2 to 6, so the radius is 2 + 4 / 4 = 3.
    EXPECT_THAT(circle.Owner().Position(), IsAt(0, 0, 3));
    EXPECT_THAT(circle.Owner().Forward(), IsAt(-1, 0, 0));
    circle.Stop();
    circle.UpdateObject(1.f);
    EXPECT_THAT(circle.Owner().Position(), IsAt(0, 0, 3));
}

TEST_F(MovingPropsTest, AShuttleGoesThereAndBack) {
    const SceneObject& rider =
        *Spawn(R"({"extends": "world/props/shuttling", "let": {"seconds": 1, "rest": 0.5}})").Find("Rider");
    StepSeconds(1.75f);
    EXPECT_THAT(rider.Position(), IsAt(0, 0, 4));
    EXPECT_THAT(rider.Forward(), IsAt(0, 0, 1));
    // One trip of 1 second and one rest of 0.5 make 1.5, so this check comes at the same moment of
    // the next trip, at the opposite end.
    StepSeconds(1.5f);
    EXPECT_THAT(rider.Position(), IsAt(0, 0, -4));
}

TEST_F(MovingPropsTest, AnObstacleBreaksOnceWhenItIsHitHardEnough) {
    // Both balls fly straight at the obstacle without gravity. The slower one covers 1.5 units in
    // the second, enough to touch it but too slow to break it.
    for (const auto& [speed, expectedBreaks] : {std::pair(1.5f, 0), std::pair(6.f, 1)}) {
        auto& obstacle = Spawn<BreakingObstacle>(R"({"extends": "world/props/breakable"})");
        auto& ball = Spawn<Body>(
            R"({"position": [0.5, 0.4, -1.5], "Body": {"useGravity": false}, "SphereCollider": {"radius": 0.3}})");
        int breaks = 0;
        obstacle.OnBreak.Add(&ball, [&] { ++breaks; });
        ball.SetVelocity(FORWARD * speed);
        StepSeconds(1.f);

        EXPECT_EQ(breaks, expectedBreaks);
        // The parts are held in place as kinematic bodies until the break sets them free.
        for (Body* part : obstacle.Owner().GetComponentsInChildren<Body>()) EXPECT_EQ(part->IsKinematic(), breaks == 0);
        // Clears both objects away, so that the second ball meets a new obstacle and no leftovers.
        DestroyOwner(&obstacle);
        DestroyOwner(&ball);
        Step();
    }
}

TEST_F(MovingPropsTest, SchoolsFollowOneAnotherOnTheSameFish) {
    SceneObject& school = Spawn(R"({"extends": "world/props/school", "Spline": {"points": [[0, 0, 0], [0, 0, 3]]},
        "FishFollowSplineController": {"schoolsCount": 1}})");
    Step();
    // Moved after the school has started, so the fish have to follow its spline to x 100.
    school.SetPosition({100, 0, 0});
    for (int second = 0; second < 10; ++second) {
        StepSeconds(1.f);
        const std::vector<FishFollowSpline*> swimming = Scenes::FindAll<FishFollowSpline>();
        EXPECT_THAT(swimming.size(), testing::AllOf(testing::Ge(3u), testing::Le(5u)));
        for (FishFollowSpline* fish : swimming) EXPECT_NEAR(fish->Owner().Position().x, 100.f, 1.5f);
    }
    // After ten seconds of schools coming one after another there are still at most five children,
    // so the same fish are used again.
    EXPECT_LE(school.ChildCount(), 5);
}

TEST_F(MovingPropsTest, ASplineMadeInPlayRunsThroughItsPointsInOrder) {
    auto& manager = Spawn<SplineManager>(R"({"SplineManager": {"splineTemplate": "@world/spline"}})");
    const std::array points{Vector3(10, 0, 0), Vector3(10, 0, 6), Vector3(14, 1, 6)};
    Spline& spline = manager.CreateSpline(points);
    ASSERT_EQ(spline.PointCount(), 3);
    for (int index = 0; index < 3; ++index) EXPECT_EQ(spline.Point(index), points[index]) << index;
    // The parameter 1 stands for the end of the spline, which is the last point.
    EXPECT_LT(Distance(spline.PositionAt(1.f), points[2]), 1e-4f);
}

}  // namespace game
