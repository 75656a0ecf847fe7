/*
 * Checks who lives how long and who is called when: singletons, the update loop, object pools and
 * the state machine. Small helper types record each call in counters or in a string, and the tests
 * compare those records with the expected order. Destruction takes effect only with a following
 * step, so tests that destroy something step before looking. Objects that may vanish are held by
 * handles.
 */
#include "core/pools/pool_manager.h"
#include "core/state_machine/state_machine.h"
#include "core/update/update_manager.h"
#include "core/update/updated_object.h"
#include "support/engine_test.h"

namespace game {

// Counts its calls in the two passes separately, and can run one action from inside a frame tick
// to alter the loop while it is under way.
class Ticker : public UpdatedObject {
public:
    void UpdateObject(float) override {
        ++frames;
        // The action is moved out before it runs, so it runs once, and a new one assigned during
        // the call is kept for the next tick.
        if (onFrame) std::exchange(onFrame, {})();
    }
    void FixedUpdateObject(float) override { ++steps; }

    int frames = 0;
    int steps = 0;
    Action onFrame;

    AUTHORED(Ticker, UpdatedObject);
};
REGISTER(Ticker);

// Writes "+name" on entering, "name" on updating and "-name" on leaving into a log it only refers
// to, so the string must outlive the state.
struct NotingState : BaseState {
    NotingState(StateMachine& machine, std::string stateName, std::string& log)
        : BaseState(machine), name(std::move(stateName)), notes(log) {}

    void Enter() override { notes += "+" + name; }
    void Update() override { notes += name; }
    void Exit() override { notes += "-" + name; }

    std::string name;
    std::string& notes;
};

using Singletons = EngineTest;
using UpdateLoop = EngineTest;
using Pools = EngineTest;

TEST_F(Singletons, AreCreatedOnDemandAndAgainOnceTheyAreGone) {
    EXPECT_FALSE(PoolManager::IsInstanceExist());
    const Handle<PoolManager> first = PoolManager::Instance();
    EXPECT_EQ(first->Owner().Name(), "PoolManager(create automatics)");

    // A second manager in the scene does not displace the one already in use.
    auto& second = Spawn<PoolManager>(R"({"PoolManager": {}})");
    EXPECT_EQ(&PoolManager::Instance(), first.Get());

    DestroyOwner(first);
    Step();
    // With the first one gone no instance counts as existing, although the second is still in the
    // scene. The next request adopts that one instead of creating another.
    EXPECT_FALSE(PoolManager::IsInstanceExist());
    EXPECT_EQ(&PoolManager::Instance(), &second);
}

TEST_F(UpdateLoop, TicksEachObjectOnceInItsOwnPassesActiveOrNot) {
    // Two managers and a repeated registration below must not double the ticks: 60 frames still
    // give 60 calls. An inactive owner does not stop them either.
    Spawn(R"({"UpdateManager": {}})");
    Spawn(R"({"UpdateManager": {}})");
    auto& never = Spawn<Ticker>(R"({"Ticker": {"updateType": "None"}})");
    auto& byFrame = Spawn<Ticker>(R"({"Ticker": {}})");
    auto& byBoth = Spawn<Ticker>(R"({"Ticker": {"updateType": "Both"}})");
    byFrame.AddCurrentObjectToUpdate();
    byFrame.Owner().SetActive(false);
    Step(60);

    EXPECT_EQ(never.frames + never.steps + byFrame.steps, 0);
    EXPECT_EQ(byFrame.frames, 60);
    EXPECT_EQ(byBoth.frames, 60);
    // Fixed steps run at their own rate, about 50 in these 60 frames; the tolerance of one covers
    // where the last step falls.
    EXPECT_NEAR(byBoth.steps, 50, 1);
}

TEST_F(UpdateLoop, LetsATickChangeWhoIsTicked) {
    Spawn(R"({"UpdateManager": {}})");
    auto& first = Spawn<Ticker>(R"({"Ticker": {}})");
    auto& leaver = Spawn<Ticker>(R"({"Ticker": {}})");
    Ticker* joiner = nullptr;
    // Both changes happen in the middle of a pass. The removal counts at once, so the leaver never
    // ticks, while the joiner starts with the next frame and reaches 2 in three steps.
    first.onFrame = [&] {
        leaver.RemoveCurrentObjectToUpdate();
        joiner = &Spawn<Ticker>(R"({"Ticker": {}})");
    };
    Step(3);
    EXPECT_EQ(leaver.frames, 0);
    EXPECT_EQ(joiner->frames, 2);

    joiner->RemoveCurrentObjectToUpdate();
    Step();
    EXPECT_EQ(first.frames, 4);
    EXPECT_EQ(joiner->frames, 2);
}

TEST_F(Pools, HandOutTheOldestLivingCopy) {
    std::vector<Handle<SceneObject>> made;
    // The callback notes the copies in creation order, which lets the test tell which one the pool
    // hands out.
    SimplePool<SceneObject> pool(Spawn("{}"), 3, nullptr, true, [&](SceneObject& copy) { made.emplace_back(copy); });
    ASSERT_EQ(made.size(), 3u);
    EXPECT_FALSE(made[1]->IsActiveSelf());
    Destroy(made[0].Get());
    Step();

    SceneObject& taken = pool.GetObject(nullptr, {1, 2, 3});
    EXPECT_EQ(&taken, made[1].Get());
    EXPECT_TRUE(taken.IsActiveSelf());
    EXPECT_EQ(taken.Position(), Vector3(1, 2, 3));

    // Storing the same copy twice must queue it once, and null is ignored. The pool then yields
    // the third copy, the returned one, and finally a fresh copy the callback did not note; a
    // double entry would bring the returned one back instead.
    pool.StoreObject(&taken);
    pool.StoreObject(&taken);
    pool.StoreObject(nullptr);
    EXPECT_EQ(&pool.GetObject(), made[2].Get());
    EXPECT_EQ(&pool.GetObject(), &taken);
    EXPECT_THAT(made, testing::Not(testing::Contains(Handle(&pool.GetObject()))));
}

TEST_F(Pools, AreKeptByTemplateAndClearedWithoutWhatIsInUse) {
    PoolManager& pools = PoolManager::Instance();
    const Handle<PoolableObject> apple = Spawn<PoolableObject>(R"({"PoolableObject": {}})");
    const Handle<PoolableObject> pear = Spawn<PoolableObject>(R"({"PoolableObject": {}})");
    const Handle<PoolableObject> idle = pools.GetObject(apple, nullptr, ZERO);
    // A stored copy is filed under the template it was made from and parented to the pool manager,
    // while the copy of the other template stays out and so survives the clearing.
    pools.StoreObject(apple, idle.Get(), true);
    EXPECT_EQ(idle->Owner().Parent(), &pools.Owner());

    const Handle<PoolableObject> inUse = pools.GetObject(pear, nullptr, ZERO);
    pools.ClearSimplePools();
    Step();
    EXPECT_FALSE(idle);
    EXPECT_TRUE(inUse);
}

TEST(StateMachines, LeaveOneStateBeforeEnteringTheNext) {
    // Declared before the machine so that it is destroyed after it, since the states hold a
    // reference to it.
    std::string notes;
    StateMachine machine;
    machine.TransitToState(std::make_shared<NotingState>(machine, "a", notes));
    machine.Update();
    machine.TransitToState(std::make_shared<NotingState>(machine, "b", notes));
    EXPECT_EQ(notes, "+aa-a+b");
}

}  // namespace game
