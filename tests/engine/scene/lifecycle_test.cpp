/*
 * Checks the life of objects and scenes: the order of create, enable, start, update, disable and
 * destroy, and how handles, copies, parents and scene loads behave around it. Probe components
 * write "name.event" entries into a shared diary, which a test takes and compares. Creation and
 * switching show in the diary at once, while starts, updates, destruction and scene changes wait
 * for a step. The last test measures the cost of idle objects in processor time.
 */
#include "engine/scene/probe.h"

namespace engine {

REGISTER(Probe);
REGISTER(EarlyProbe);

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ObjectLife : public EngineTest {};

TEST_F(ObjectLife, CreatesAllBeforeAnyStartAndEarlyClassesFirst) {
    Spawn(R"({"children": {"A": {"Probe": {}}, "B": {"EarlyProbe": {}}, "Off": {"Probe": {"enabled": false}},
                           "Asleep": {"active": false, "Probe": {}}}})");
    // B comes first for its class although A is listed first. A disabled component is created but
    // not enabled, and one on an inactive object is not even created.
    EXPECT_THAT(Probe::TakeDiary(), ElementsAre("B.create", "B.enable", "A.create", "A.enable", "Off.create"));
    Step();
    // The starts are finished before the first update runs.
    EXPECT_THAT(Probe::TakeDiary(), ElementsAre("B.start", "A.start", "B.update", "A.update"));
}

TEST_F(ObjectLife, FollowsTheActivityOfItsParents) {
    SceneObject& root = Spawn(R"({"active": false, "children": {"A": {"Probe": {}}}})");
    SceneObject& child = root.Child(0);
    root.SetActive(true);
    root.SetActive(false);
    Step();
    EXPECT_TRUE(child.IsActiveSelf());
    // Switched off again before the frame, the probe never starts.
    EXPECT_THAT(Probe::TakeDiary(), ElementsAre("A.create", "A.enable", "A.disable"));

    child.SetParent(nullptr);
    Step();
    // The child's own flag stayed on, so leaving the inactive parent wakes it. It is enabled a
    // second time, not created again.
    EXPECT_THAT(Probe::TakeDiary(), ElementsAre("A.enable", "A.start", "A.update"));
}

TEST_F(ObjectLife, DestroysAtTheEndOfTheFrameAndEmptiesHandles) {
    const Handle<Probe> probe = Spawn<Probe>(R"({"name": "A", "Probe": {}})");
    bool wasAliveInItsOwnCall = false;
    // The handle must still lead to the probe while its own destroy call runs.
    probe->onDestroy = [&] { wasAliveInItsOwnCall = bool(probe); };
    Destroy(probe->Owner(), 0.5f);
    StepSeconds(0.4f);
    DestroyOwner(probe);
    DestroyOwner(probe);
    // Asking for destruction does not empty the handle; the object lives until the end of the
    // coming frame.
    ASSERT_TRUE(probe);
    Probe::TakeDiary();
    Step();
    // Three requests, one of them delayed, still bring a single destroy.
    EXPECT_THAT(Probe::TakeDiary(), ElementsAre("A.update", "A.disable", "A.destroy"));
    EXPECT_TRUE(wasAliveInItsOwnCall);

    Spawn<Probe>(R"({"Probe": {}})");
    // Also passes the moment set by the delayed request, whose object is already gone.
    StepSeconds(0.5f);
    EXPECT_FALSE(probe) << "a reused slot must not revive the handle";
}

TEST_F(ObjectLife, AnEmptyHandleEndsOnlyTheCallThatUsedIt) {
    Probe& careless = Spawn<Probe>(R"({"Probe": {}})");
    Probe& next = Spawn<Probe>(R"({"Probe": {}})");
    // The friend handle is empty, so the call ends with an error before the assignment and the
    // number stays 0. The other probe still gets its update.
    careless.onUpdate = [&] { careless.number = careless.friendProbe->number + 1; };
    next.onUpdate = [&] { ++next.number; };
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Handle<Probe>")));
    EXPECT_EQ(careless.number, 0);
    EXPECT_EQ(next.number, 1);
}

TEST_F(ObjectLife, ACopyPointsIntoItselfAndLeavesRunTimeStateBehind) {
    // Has to exist before the JSON below refers to it by name.
    SceneObject& outside = SceneObject::Create("Outside");
    Probe& original = Spawn<Probe>(R"({"Probe": {"number": 7, "friendProbe": "Leaf", "marks": [".", "Outside"]},
                                      "children": {"Branch": {"children": {"Leaf": {"Probe": {}}}}}})");
    original.runtimeOnly = 3;
    // The copy becomes a child of its own original, yet must not contain itself, hence the single
    // child expected below.
    Probe& copy = Instantiate(original, &original.Owner());
    EXPECT_EQ(copy.Owner().Name(), "Test(Clone)");
    EXPECT_EQ(copy.Owner().ChildCount(), 1);
    EXPECT_EQ(copy.number, 7);
    EXPECT_EQ(copy.runtimeOnly, 0);
    // References inside the copied tree are redirected to the copy's own objects, while those
    // pointing outside are kept.
    EXPECT_EQ(&copy.friendProbe->Owner(), copy.Owner().Find("Branch/Leaf"));
    EXPECT_THAT(copy.marks, ElementsAre(&copy.Owner(), &outside));
}

TEST_F(ObjectLife, KeepsItsWorldPoseUnderANewParent) {
    SceneObject& parent = Spawn(R"({"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": 2})");
    SceneObject& child = Spawn(R"({"position": [5, 2, 3], "rotation": [20, 200, 10]})");
    child.SetParent(&parent);
    // The child is 4 units along the world's x, which is the parent's z after its turn of 90
    // degrees. The parent's scale of 2 halves that to 2.
    EXPECT_LT(Distance(child.LocalPosition(), {0, 0, 2}), 1e-4f);
    EXPECT_LT(Distance(child.EulerAngles(), {20, 200, 10}), 1e-3f);
    EXPECT_EQ(child.WorldScale(), ONE);

    parent.SetLocalScale(ZERO);
    child.SetPosition(ONE);
    // Under a scale of zero no local position can reach the wanted place, so the child lands on
    // its parent instead of at an undefined position.
    EXPECT_EQ(child.Position(), parent.Position());
}

TEST_F(ObjectLife, ASceneThatLeavesAtOnceGetsItsFrameAndEndsBeforeTheNext) {
    AddContent("scenes/First.json", R"({"children": {"A": {"Probe": {"leaveFor": "Second"}}}})");
    // The scene lies in a subfolder and is still found by its bare name.
    AddContent("scenes/sub/Second.json", R"({"children": {"B": {"Probe": {}}}})");
    const Handle<SceneObject> kept = SceneObject::Create("Kept");
    Scenes::KeepAcrossLoads(*kept);
    const SceneLoad load = Scenes::Load("First");
    EXPECT_FALSE(load.IsDone());
    Step();
    EXPECT_TRUE(load.IsDone());
    // The probe asks to leave for the second scene, but the first still gets its full frame.
    EXPECT_THAT(Probe::TakeDiary(), ElementsAre("A.create", "A.enable", "A.start", "A.update"));

    // Creates an object while its scene is being torn down. Neither the diary nor the list of
    // roots below may show a trace of it.
    Scenes::FindFirst<Probe>()->onDestroy = [] { SceneObject::Create("Late").AddComponent<Probe>(); };
    Step();
    EXPECT_THAT(Probe::TakeDiary(),
                ElementsAre("A.disable", "A.destroy", "B.create", "B.enable", "B.start", "B.update"));
    EXPECT_EQ(Scenes::Active().Name(), "Second");
    EXPECT_THAT(Scenes::Roots(), ElementsAre(&Scenes::FindFirst<Probe>()->Owner(), kept.Get()));
}

TEST_F(ObjectLife, AdditiveLoadsCanBeCancelledAndTheLastSceneStays) {
    AddContent("scenes/Extra.json", R"({"children": {"A": {"Probe": {}}}})");
    Scenes::Load("Extra", LoadMode::Additive).Cancel();
    Step();
    EXPECT_THAT(Probe::TakeDiary(), IsEmpty());
    // Refused, as it is the only scene loaded.
    EXPECT_FALSE(Scenes::Unload("Empty"));

    Scenes::Load("Extra", LoadMode::Additive);
    Step();
    Scenes::Unload("Empty");
    // With the other scene already leaving, this one is the last and must stay.
    Scenes::Unload("Extra");
    Step();
    ASSERT_EQ(Scenes::Loaded().size(), 1u);
    EXPECT_EQ(Scenes::Active().Name(), "Extra");
}

}  // namespace engine

namespace engine {

namespace {

// A component with authored data and nothing to do each frame, as most are.
class Marker : public Component {
    int number = 0;
    AUTHORED(Marker, Component, number);
};
REGISTER(Marker);

double MedianFrameMicroseconds(const std::function<void()>& step) {
    std::vector<double> times;
    for (int frame = 0; frame < 41; ++frame) {
        // Processor time of this thread alone, so waiting or being interrupted does not count.
        timespec before{}, after{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &before);
        step();
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &after);
        // The nanosecond part may be negative and the seconds make up for it: from 1.9 s to 2.1 s
        // is 1,000,000 - 800,000 = 200,000 microseconds.
        times.push_back((after.tv_sec - before.tv_sec) * 1e6 + (after.tv_nsec - before.tv_nsec) / 1e3);
    }
    // Only the middle of the 41 values has to be in place, and a few slow frames do not shift it.
    std::ranges::nth_element(times, times.begin() + times.size() / 2);
    return times[times.size() / 2];
}

}  // namespace

TEST_F(ObjectLife, ObjectsWithNothingToDoCostNothingInAFrame) {
    Spawn(R"({"children": {"Camera": {"Camera": {"isMain": true}}, "Busy": {"Probe": {}}}})");
    Step(5);
    const double alone = MedianFrameMicroseconds([this] { Step(); });
    for (int group = 0; group < 200; ++group) {
        SceneObject& parent = SceneObject::Create("Group");
        // Makes 20,000 idle objects in 200 groups.
        for (int each = 0; each < 100; ++each) SceneObject::Create("Idle", &parent).AddComponent<Marker>();
    }
    // Lets the work of creation pass before measuring.
    Step(5);
    const double crowded = MedianFrameMicroseconds([this] { Step(); });
    // Were each of them visited, even at a few nanoseconds each, the frame would take a tenth of a millisecond longer.
    EXPECT_LT(crowded, alone * 2 + 20) << "microseconds";
}

}  // namespace engine
