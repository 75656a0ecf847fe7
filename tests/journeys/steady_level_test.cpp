#include <atomic>
#include <thread>

#include "creatures/enemy/enemy_creature.h"
#include "game_support/level_test.h"
#include "support/allocation_counter.h"

namespace game {

// The counts below mean something only if the counter sees this thread's allocations, and no other thread's.
TEST(AllocationCounter, CountsEachAllocationOfThisThreadOnly) {
    volatile size_t size = 100;
    std::atomic<bool> isOtherToAllocate = false;
    std::thread other([&] {
        while (!isOtherToAllocate) std::this_thread::yield();
        const std::vector<char> block(size);
    });
    const size_t before = AllocationCount();
    { const std::vector<char> block(size); }
    EXPECT_EQ(AllocationCount() - before, 1u);
    isOtherToAllocate = true;
    other.join();
    EXPECT_EQ(AllocationCount() - before, 1u);
}

// Once a level has run for a while, a frame in which nothing new happens allocates nothing: the ground streams
// through pooled tiles, and the prey roam on the memory that they were given.
class SteadyLevel : public LevelTest {
protected:
    static constexpr int FRAMES = 240;

    // The allocations of each of the next frames.
    std::vector<size_t> CountFrames() {
        std::vector<size_t> counts;
        counts.reserve(FRAMES);
        for (int frame = 0; frame < FRAMES; ++frame) {
            const size_t before = AllocationCount();
            Step();
            counts.push_back(AllocationCount() - before);
        }
        return counts;
    }
};

TEST_F(SteadyLevel, WalkingOverTheGroundAllocatesNothing) {
    OpenLevel();
    StartLevel();
    HoldStick({0.3f, 1});
    StepSeconds(10.f);
    const Vector3 start = PlayerObject().Position();
    EXPECT_THAT(CountFrames(), testing::Each(0u));
    EXPECT_GT(Distance(PlayerObject().Position(), start), 10.f);
}

TEST_F(SteadyLevel, StandingAmongTheRoamingPreyAllocatesNothing) {
    Launch("SampleScene");
    ASSERT_TRUE(Await(WindowType::GameScreen));
    HoldStick({0, 1});
    ReleaseStick();
    StepSeconds(3.f);
    std::vector<Handle<EnemyCreature>> prey;
    std::vector<Vector3> places;
    for (EnemyCreature* each : Scenes::FindAll<EnemyCreature>()) {
        prey.emplace_back(each);
        places.push_back(each->Owner().Position());
    }
    ASSERT_GT(prey.size(), 5u);

    EXPECT_THAT(CountFrames(), testing::Each(0u));
    int moved = 0;
    for (size_t each = 0; each < prey.size(); ++each)
        moved += Distance(prey[each]->Owner().Position(), places[each]) > 1.f;
    EXPECT_GT(moved, 5);
}

}  // namespace game
