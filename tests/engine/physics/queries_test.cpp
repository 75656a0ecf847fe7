/*
 * Checks ray, overlap and capsule queries against colliders placed so that the answer follows from
 * simple geometry. No test steps a frame: queries have to see objects as soon as they are spawned
 * or moved.
 */
#include <array>

#include "engine/physics/physics.h"
#include "physics_test.h"

namespace engine {
namespace {

using QueriesTest = PhysicsTest;

TEST_F(QueriesTest, ARayFindsTheNearestColliderThatItsFiltersAllow) {
    // The rays start inside this sphere and must not report it.
    Named("around the origin", R"({"SphereCollider": {}})");
    Named("trigger", R"({"position": [0, 0, 3], "SphereCollider": {"isTrigger": true}})");
    Named("capsule", R"({"position": [0, 0, 6], "CapsuleCollider": {}})");
    SceneObject& wall = Named("wall", R"({"layer": 3, "scale": 4, "MeshCollider": {"mesh": {"shape": "Quad"}}})");
    wall.SetPosition({1, 0, 900});
    const struct {
        LayerMask layers;
        Triggers triggers;
        const char* name;
        float distance;
    } cases[] = {{LayerMask::All(), Triggers::Include, "trigger", 2.5f},
                 {LayerMask::All(), Triggers::Ignore, "capsule", 5.5f},
                 {LayerMask::Of(3), Triggers::Include, "wall", 900}};
    for (const auto& ray : cases) {
        const auto hit = Physics::Raycast({ZERO, FORWARD}, Physics::UNLIMITED, ray.layers, ray.triggers);
        ASSERT_TRUE(hit) << ray.name;
        EXPECT_EQ(hit->collider->Owner().Name(), ray.name);
        EXPECT_NEAR(hit->distance, ray.distance, 0.02);
        EXPECT_NEAR(hit->point.z, ray.distance, 0.02);
        EXPECT_NEAR(hit->normal.z, -1, 0.02);
    }
    // Stops 0.1 short of the trigger's surface.
    EXPECT_FALSE(Physics::Raycast({ZERO, FORWARD}, 2.4f));
    // A ray without a direction hits nothing.
    EXPECT_FALSE(Physics::Raycast({ZERO, ZERO}));
}

TEST_F(QueriesTest, ARayHitsAWideThinPlaneExactly) {
    Spawn(R"({"BoxCollider": {"size": [2000, 0, 2000]}})");
    const auto hit = Physics::Raycast({{3, 20, -10}, Normalized(Vector3(0.5f, -1, 1))});
    ASSERT_TRUE(hit);
    // Dropping 20 units takes the ray 10 along x and 20 along z, from (3, 20, -10) to (13, 0, 10).
    EXPECT_LT(Distance(hit->point, {13, 0, 10}), 0.01);
}

TEST_F(QueriesTest, AnOverlapKeepsTheNearestWhenItsBufferIsFull) {
    Named("far", R"({"position": [3, 0, 0], "BoxCollider": {}})");
    Named("near", R"({"position": [-1, 0, 0], "SphereCollider": {}})");
    // The centre is about 4.24 away, so the sphere ends 3.74 from the origin, outside the radius
    // of 3, though the bounding boxes overlap.
    Named("only its box touches", R"({"position": [3, 0, 3], "SphereCollider": {}})");
    std::array<Handle<Collider>, 3> found;
    EXPECT_EQ(Physics::OverlapSphere(ZERO, 3, found), 2);
    // Only the last slot is offered, so the nearer of the two matches must take it.
    EXPECT_EQ(Physics::OverlapSphere(ZERO, 3, std::span(found).last(1)), 1);
    EXPECT_EQ(found.back()->Owner().Name(), "near");
}

TEST_F(QueriesTest, ACapsuleStopsWhereARayWouldPass) {
    Collider& rock = Spawn<Collider>(R"({"position": [1.3, 1, 5], "scale": 2, "BoxCollider": {}})");
    EXPECT_FALSE(Physics::Raycast({UP, FORWARD}));
    const auto hit = Physics::CapsuleCast(ZERO, UP, 0.5f, FORWARD, 10);
    ASSERT_TRUE(hit);
    // The rock starts at x = 0.3 and z = 4. At that offset a round side of radius 0.5 reaches
    // sqrt(0.25 - 0.09) = 0.4 ahead, hence 4 - 0.4.
    EXPECT_NEAR(hit->distance, 3.6, 0.05);
    EXPECT_LT(Distance(rock.ClosestPoint({1000, 1, 5.5f}), {2.3f, 1, 5.5f}), 1e-3);
}

}  // namespace
}  // namespace engine
