/*
 * Checks which trigger contacts are reported, to whom and in what order. Tests move, switch or
 * rescale colliders, step a few frames so that the reports arrive, and compare the logs of the
 * objects involved. Taking a log empties it, so a comparison covers what happened since the last
 * one.
 */
#include "physics_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using TriggersTest = PhysicsTest;

TEST_F(TriggersTest, ReportRealContactsOfEveryShapeToBothSides) {
    SceneObject& zone = Named("zone", R"({"CapsuleCollider": {"isTrigger": true, "radius": 1, "height": 4}})");
    for (const char* json : {R"({"SphereCollider": {}})", R"({"SphereCollider": {"isTrigger": true}})",
                             R"({"rotation": [0, 45, 0], "BoxCollider": {}, "Body": {"isKinematic": true}})",
                             R"({"CapsuleCollider": {}, "Body": {"useGravity": false}})",
                             R"({"MeshCollider": {"mesh": {"shape": "Sphere"}}})"}) {
        SCOPED_TRACE(json);
        SceneObject& visitor = Named("visitor", json);
        const Vector3 corner = Normalized(Vector3(1, 0, 1));
        // The zone's radius of 1 and the visitor's reach of 0.5 meet at 1.5. At 1.6 on the
        // diagonal the bounding boxes overlap but the shapes do not, which must stay silent; at 0
        // the contact merely goes on.
        for (const float distance : {1.6f, 1.4f, 0.f, 50.f}) {
            visitor.SetPosition(corner * distance);
            Step(2);
            const std::vector<std::string> entries = LogOf(zone).Take();
            if (distance == 1.4f) {
                EXPECT_THAT(entries, ElementsAre("+visitor"));
            } else if (distance == 50.f) {
                EXPECT_THAT(entries, ElementsAre("-visitor"));
            } else {
                EXPECT_THAT(entries, IsEmpty());
            }
        }
        EXPECT_THAT(LogOf(visitor).Take(), ElementsAre("+zone", "-zone"));
        // Takes this visitor out before the next shape is tried.
        visitor.SetActive(false);
    }
}

TEST_F(TriggersTest, AChildReportsToItsBodyAndNeverMeetsItsSiblings) {
    SceneObject& creature = Named("creature", R"({"Body": {"isKinematic": true}, "SphereCollider": {}})");
    // At 0.8 the head overlaps its parent's sphere, since the two radii add up to 1, yet neither
    // may report the other.
    SceneObject& head = Named("head", R"({"position": [0, 0, 0.8], "SphereCollider": {"isTrigger": true}})", &creature);
    Named("food", R"({"position": [0, 0, 3], "SphereCollider": {}})");
    Step(2);
    // Doubling the creature puts the head's centre at 1.6 with radius 1, so it reaches 2.6 and
    // touches the food, which starts at 2.5. The creature's own sphere reaches only 1, so its
    // entry can come only through the head.
    creature.SetLocalScale(Vector3(2));
    Step(2);
    // Changing the kind of body must not end the contact or report it again.
    BodyOf(creature).SetKinematic(false);
    Step(2);
    EXPECT_THAT(LogOf(head).Take(), ElementsAre("+food"));
    EXPECT_THAT(LogOf(creature).Take(), ElementsAre("+food"));
}

TEST_F(TriggersTest, SwitchingOffIsSilentAndSwitchingOnEntersAgain) {
    SceneObject& zone = Named("zone", R"({"BoxCollider": {"isTrigger": true}})");
    Collider& visitor = *Named("visitor", R"({"SphereCollider": {}})").GetComponent<Collider>();
    Step(2);
    visitor.SetEnabled(false);
    Step(2);
    visitor.SetEnabled(true);
    Step(2);
    DestroyOwner(&visitor);
    Step(3);
    // Neither disabling nor destroying the visitor leaves an exit entry, while enabling it again
    // counts as a fresh entry.
    EXPECT_THAT(LogOf(zone).Take(), ElementsAre("+visitor", "+visitor"));
}

TEST_F(TriggersTest, ReportOldestFirstAndSkipWhatAnEarlierReportSwitchedOff) {
    SceneObject& zone = Named("zone", R"({"BoxCollider": {"isTrigger": true, "size": [20, 2, 2]}})");
    Named("a", R"({"position": [5, 0, 0], "SphereCollider": {}})");
    SceneObject& eaten = Named("b", R"({"SphereCollider": {}})");
    Named("c", R"({"position": [-5, 0, 0], "SphereCollider": {}})");
    // Runs inside the report of "a", before "b" has had its turn. The report of "b" must then be
    // dropped although both contacts began in the same step.
    LogOf(zone).OnContact.Add(this, [&] { eaten.SetActive(false); });
    Step(2);
    // The order is that of creation, not of place along the zone.
    EXPECT_THAT(LogOf(zone).Take(), ElementsAre("+a", "+c"));
}

TEST_F(TriggersTest, TheLayerMatrixDecidesWhatMeets) {
    AddContent("assets/PhysicsSettings.json",
               R"({"class": "PhysicsSettings", "limits": [{"layers": [1], "meetOnly": [2]}]})");
    // The settings are put in place first, so that the restarted engine runs with them.
    Restart();
    SceneObject& zone = Named("zone", R"({"layer": 1, "BoxCollider": {"isTrigger": true}})");
    SceneObject& visitor = Named("visitor", R"({"SphereCollider": {}})");
    Step(3);
    EXPECT_THAT(LogOf(zone).Take(), IsEmpty());
    // The visitor does not move; the change of layer alone must start the contact.
    visitor.SetLayer(2);
    Step(3);
    EXPECT_THAT(LogOf(zone).Take(), ElementsAre("+visitor"));
}

}  // namespace
}  // namespace engine
