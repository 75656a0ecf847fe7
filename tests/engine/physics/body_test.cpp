/*
 * Drives rigid bodies through whole engine frames and checks where they end up, how fast they move
 * and what contacts they report. A test spawns its objects from JSON, pushes or moves them, steps
 * time, then compares with values worked out by hand. Settings such as mass, gravity and shape
 * size therefore belong to the expected numbers. The physics step equals one frame, save in the
 * test that sets its own.
 */
#include "engine/physics/joint.h"
#include "physics_test.h"

namespace engine {
namespace {

using BodyTest = PhysicsTest;

TEST_F(BodyTest, FallsReportsTheHitRestsAndWakesWhenTheFloorGoes) {
    SceneObject& floor = SpawnFloor();
    // The collider's centre is half a unit up, so the crate's position is its underside and rests
    // at 0, the height of the floor's top.
    SceneObject& crate =
        Named("crate", R"({"position": [0, 5, 0], "Body": {}, "BoxCollider": {"center": [0, 0.5, 0]}})");
    StepSeconds(5);
    EXPECT_NEAR(crate.Position().y, 0, 0.05);
    EXPECT_EQ(BodyOf(crate).Velocity(), ZERO);
    EXPECT_THAT(LogOf(floor).Take(), testing::ElementsAre("hit crate"));
    // A fall of 5 units ends at sqrt(2 * 9.81 * 5), about 9.9. Each side sees the other's motion
    // relative to itself, hence the opposite signs.
    EXPECT_NEAR(LogOf(floor).lastHit.relativeVelocity.y, -9.9, 0.4);
    EXPECT_NEAR(LogOf(crate).lastHit.relativeVelocity.y, 9.9, 0.4);
    EXPECT_NEAR(LogOf(crate).lastHit.point.y, 0, 0.2);

    Destroy(floor);
    StepSeconds(1);
    // Free fall covers about 4.9 units in a second; a crate still asleep would hang at 0.
    EXPECT_LT(crate.Position().y, -3);
}

TEST_F(BodyTest, TakesEachKindOfPushInTheFrameOfItsMakingUnlessKinematic) {
    const struct {
        void (*push)(Body&);
        float speed;
        bool spins;
    } cases[] = {
        {[](Body& body) {
             body.AddForce({120, 0, 0});
         },
         1, false},
        {[](Body& body) {
             body.AddForce({6, 0, 0}, ForceMode::Impulse);
         },
         3, false},
        {[](Body& body) {
             body.AddForce({6, 0, 0}, ForceMode::VelocityChange);
         },
         6, false},
        {[](Body& body) {
             body.AddForceAtPosition({6, 0, 0}, UP, ForceMode::Impulse);
         },
         3, true},
        {[](Body& body) {
             body.AddTorque({0, 50, 0});
         },
         0, true},
        {[](Body& body) {
             body.AddExplosionForce(480, {-1, 0, 0}, 4);
         },
         3, false},
        {[](Body& body) {
             body.AddExplosionForce(480, {-5, 0, 0}, 4);
         },
         0, false},
    };
    // With mass 2 and a sixtieth of a second per step, a force of 120 gives 120 / 2 / 60 = 1.
    // Three frames pass, so 1 rather than 3 also shows that a push acts for a single step. The
    // explosion fades linearly with distance: 480 * (1 - 1/4) / 2 / 60 = 3, and nothing at
    // distance 5.
    for (const auto& push : cases) {
        Body& free = Spawn<Body>(R"({"Body": {"mass": 2, "useGravity": false}, "SphereCollider": {}})");
        Body& held = Spawn<Body>(R"({"Body": {"isKinematic": true}})");
        push.push(free);
        push.push(held);
        Step(3);
        EXPECT_NEAR(free.Velocity().x, push.speed, 1e-3);
        EXPECT_EQ(Length(free.AngularVelocity()) > 0.1f, push.spins);
        EXPECT_EQ(held.Position(), ZERO);
        // Clears the origin, where the next case spawns its own sphere.
        free.Owner().SetActive(false);
    }
}

TEST_F(BodyTest, AWalkerFrozenInHeightGlidesThroughTheFloorAndIsStoppedByAWall) {
    SpawnFloor();
    Spawn(R"({"position": [0, 0, 10], "BoxCollider": {"size": [10, 4, 1]}})");
    Body& walker = Spawn<Body>(R"({"position": [0, 0.3, 0], "SphereCollider": {}, "Body": {"drag": 5,
        "constraints": {"positionY": true, "rotationX": true, "rotationZ": true}}})");
    for (int frame = 0; frame < 240; ++frame) {
        walker.AddForce({0, 0, 25});
        Step();
        // By now the speed has levelled off and the wall is still ahead. The level is 5 * (1 -
        // 5/60), about 4.6, a little under force over drag.
        if (frame == 90) {
            EXPECT_NEAR(walker.Velocity().z, 4.6, 0.1);
        }
    }
    // The wall's near face is at 9.5 and the sphere's radius is 0.5. Unhindered, four seconds
    // would carry the walker well past it.
    EXPECT_NEAR(walker.Position().z, 9, 0.05);
    // The sphere starts 0.2 deep in the floor, so any push out of it would show; the comparison is
    // exact because a frozen axis must not drift.
    EXPECT_EQ(walker.Position().y, 0.3f);
}

TEST_F(BodyTest, MovesEvenlyOnScreenWhenStepsAreSlowerThanFrames) {
    Time::SetFixedDelta(0.02f);
    Body& body = Spawn<Body>(R"({"Body": {"useGravity": false}})");
    body.SetVelocity({6, 0, 0});
    Step(5);
    for (int frame = 0; frame < 20; ++frame) {
        const float before = body.Owner().Position().x;
        Step();
        // Physics steps move the body 0.12 at a time, and some frames have no step at all. An even
        // 0.1 per frame is possible only if the object's position is blended between steps.
        EXPECT_NEAR(body.Owner().Position().x - before, 0.1f, 1e-3);
    }
    body.Owner().SetPosition({0, 9, 0});
    // No step runs in between: setting the object's position must reach the body at once, without
    // blending.
    EXPECT_EQ(body.Position(), Vector3(0, 9, 0));
}

TEST_F(BodyTest, AMovedKinematicBodyWakesAndPushesOthers) {
    Body& ball = Spawn<Body>(R"({"position": [2, 0, 0], "Body": {"useGravity": false}, "SphereCollider": {}})");
    Body& ram = Spawn<Body>(R"({"Body": {"isKinematic": true}, "BoxCollider": {}})");
    // Time for the untouched ball to fall asleep before the ram arrives.
    StepSeconds(3);
    for (int frame = 1; frame <= 40; ++frame) {
        // 0.05 per frame is 3 units a second. The faces meet when the ram reaches x = 1, at frame
        // 20, and by frame 40 the ball has been driven to about 3.
        ram.MovePosition({0.05f * frame, 0, 0});
        Step();
    }
    EXPECT_NEAR(ball.Velocity().x, 3, 0.3);
    EXPECT_GT(ball.Position().x, 2.9);
}

TEST_F(BodyTest, AJointHoldsALimbAtItsAnchorAndWithinItsLimit) {
    SceneObject& trunk = Spawn(R"({"position": [0, 3, 0], "Body": {"isKinematic": true}, "BoxCollider": {},
        "children": {"Arm": {"position": [0.5, 0, 0], "Body": {"angularDrag": 2},
            "CapsuleCollider": {"axis": "X", "center": [0.5, 0, 0], "radius": 0.15, "height": 1},
            "Joint": {"axis": [1, 0, 0], "swingLimit": 30}}}})");
    SceneObject& arm = trunk.Child(0);
    // Measured in the trunk's own space, so it holds wherever the trunk is. Gravity swings the arm
    // down until the limit of 30 degrees stops it.
    const auto expectHeld = [&] {
        EXPECT_LT(Distance(arm.Position(), trunk.TransformPoint({0.5f, 0, 0})), 0.05);
        EXPECT_NEAR(Angle(arm.Right(), trunk.Right()), 30, 5);
    };
    StepSeconds(3);
    expectHeld();

    SpawnFloor();
    BodyOf(trunk).SetKinematic(false);
    StepSeconds(4);
    EXPECT_NEAR(trunk.Position().y, 0.5, 0.15);
    // Only the anchor is checked here, as the floor may hold the arm short of its limit.
    EXPECT_LT(Distance(arm.Position(), trunk.TransformPoint({0.5f, 0, 0})), 0.05);

    BodyOf(trunk).SetKinematic(true);
    // The trunk jumps while the arm is left behind; the joint has to bring it back to the anchor.
    trunk.SetPositionAndRotation({5, 3, 0}, NO_ROTATION);
    StepSeconds(3);
    expectHeld();
}

TEST_F(BodyTest, APileFallsTheSameWayTwice) {
    const auto dropPile = [this] {
        Restart();
        SpawnFloor();
        std::vector<SceneObject*> crates;
        for (int i = 0; i < 20; ++i) {
            crates.push_back(&Spawn(R"({"Body": {}, "BoxCollider": {}})"));
            // Spacing of 1.2 keeps the unit crates apart at the start, and the sideways offsets
            // make the pile topple: crate 5 starts at (0.3, 7, 0.4).
            crates.back()->SetPosition({0.3f * (i % 4), 1 + 1.2f * i, 0.2f * (i % 3)});
        }
        StepSeconds(4);
        std::vector<Vector3> places;
        for (const SceneObject* crate : crates) places.push_back(crate->Position());
        return places;
    };
    const std::vector<Vector3> first = dropPile();
    // Exact equality, since even a rounding difference between runs would grow with each contact.
    EXPECT_EQ(dropPile(), first);
}

}  // namespace
}  // namespace engine
