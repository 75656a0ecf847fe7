/*
 * Builds walkable meshes from colliders and sends an agent across them. The fixture spawns a
 * ground, a surface and an agent but builds no mesh, so each test chooses when the mesh appears.
 * Until Build has run, point queries find nothing and the agent stands still; after colliders
 * change, Update brings the mesh into line with them. Movement happens in steps, and an agent that
 * arrives drops its destination, which is what the tests wait for.
 */
#include "engine/navigation/navigation.h"

#include "engine/navigation/navigation_agent.h"
#include "engine/navigation/navigation_surface.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class NavigationTest : public EngineTest {
protected:
    // The box is one unit high and centred at -0.5, so its top lies at height 0 and it reaches 20
    // units each way from the origin.
    SceneObject& ground = Spawn(R"({"BoxCollider": {"center": [0, -0.5, 0], "size": [40, 1, 40]}})");
    NavigationSurface& surface = Spawn<NavigationSurface>(R"({"NavigationSurface": {}})");
    NavigationAgent& agent = Spawn<NavigationAgent>(R"({"position": [0, 0, -8], "NavigationAgent": {"speed": 5}})");
};

TEST_F(NavigationTest, TheNearestPointIsOnTheGroundAndOutsideObstacles) {
    Spawn(R"({"position": [10, 0, 0], "BoxCollider": {"size": [6, 20, 6]}})");
    Spawn(R"({"position": [-10, 0, 0], "CapsuleCollider": {"radius": 2, "height": 8}})");
    // This sphere has a Body, so it must leave no hole in the mesh: the origin, right inside it,
    // is still found below.
    Spawn(R"({"SphereCollider": {"radius": 2}, "Body": {"isKinematic": true}})");
    EXPECT_FALSE(Navigation::NearestPoint(ZERO, 10));
    surface.Build(ZERO);
    EXPECT_LT(Distance(Navigation::NearestPoint(UP, 10).value(), ZERO), 0.01);
    // The box reaches 3 units from its centre, and the mesh keeps a margin of about 0.6 beyond it;
    // the capsule below has radius 2 and a margin of about 0.5.
    EXPECT_NEAR(Distance(Navigation::NearestPoint({10, 0, 0}, 10).value(), {10, 0, 0}), 3.6, 0.5);
    EXPECT_NEAR(Distance(Navigation::NearestPoint({-10, 0, 0}, 10).value(), {-10, 0, 0}), 2.5, 0.5);
    // The nearest corner is at (20, 20), 8 units off on both axes and so about 11.3 away, beyond
    // the search radius of 10.
    EXPECT_FALSE(Navigation::NearestPoint({28, 0, 28}, 10));
    surface.Remove();
    EXPECT_FALSE(Navigation::NearestPoint(ZERO, 10));
}

TEST_F(NavigationTest, AnAgentWalksRoundAWallFacingItsWay) {
    Spawn(R"({"BoxCollider": {"size": [12, 4, 1]}})");
    surface.Build(ZERO);
    agent.SetDestination({1, 0, 8});
    ASSERT_TRUE(StepUntil([&] { return agent.Owner().Position().z > 0; }));
    // The wall reaches 6 units to either side, so an agent that passes z = 0 nearer the middle has
    // gone through it.
    EXPECT_GT(std::abs(agent.Owner().Position().x), 6);
    EXPECT_LT(Angle(agent.Owner().Forward(), agent.Velocity()), 30);
    ASSERT_TRUE(StepUntil([&] { return !agent.HasDestination(); }));
    EXPECT_LT(Distance(agent.Owner().Position(), {1, 0, 8}), 0.15);
}

TEST_F(NavigationTest, AnUpdateFollowsGroundThatComesAndGoes) {
    surface.Build(ZERO);
    // This second ground spans z = 20 to 60 and meets the first edge to edge, so a path can cross
    // from one to the other.
    Spawn(R"({"position": [0, 0, 40], "BoxCollider": {"center": [0, -0.5, 0], "size": [40, 1, 40]}})");
    surface.Update(ZERO);
    EXPECT_TRUE(Navigation::NearestPoint({15, 0, 55}, 1));
    Step(30);
    agent.SetDestination({0, 0, 50});
    ASSERT_TRUE(StepUntil([&] { return agent.Owner().Position().z > 30; }));

    // The agent is already past z = 30, on the second ground, so losing the first must not end its
    // walk.
    ground.SetPosition({1000, 0, 0});
    surface.Update(agent.Owner().Position());
    ASSERT_TRUE(StepUntil([&] { return !agent.HasDestination(); }));
    EXPECT_NEAR(agent.Owner().Position().z, 50, 0.15);
    EXPECT_FALSE(Navigation::NearestPoint(ZERO, 10));
}

TEST_F(NavigationTest, AnAgentWaitsOffTheMeshAndStartsAfreshWhenSwitchedOffAndOn) {
    agent.SetDestination({0, 0, 15});
    Step(10);
    // The destination is accepted without a mesh, but the agent must not move at all.
    EXPECT_EQ(agent.Owner().Position().z, -8);
    surface.Build(ZERO);
    Step(30);
    agent.Owner().SetPosition({10, 0, 0});
    Step(2);
    // At speed 5, two frames cover about 0.17 units, so the tolerance allows a little walking but
    // no jump back to the old path.
    EXPECT_NEAR(agent.Owner().Position().x, 10, 0.3);

    agent.SetStopped(true);
    const Vector3 stoppedAt = agent.Owner().Position();
    Step(10);
    agent.SetEnabled(false);
    // A destination given while the agent is switched off must not take effect once it is on
    // again.
    agent.SetDestination(ZERO);
    agent.SetEnabled(true);
    Step(10);
    EXPECT_EQ(agent.Owner().Position(), stoppedAt);
    agent.SetDestination(ZERO);
    // Nothing calls SetStopped(false), so switching off and on must have cleared the stop as well.
    EXPECT_TRUE(StepUntil([&] { return Length(agent.Owner().Position()) < 0.2f; }));
}

}  // namespace
}  // namespace engine
