/*
 * Drives coroutines owned by a Probe and reads their progress from a string to which they add a
 * letter at each stage. A letter thus shows how far a routine came before it was suspended or
 * stopped.
 */
#include "engine/scene/probe.h"

namespace engine {

class RoutineRuns : public EngineTest {
protected:
    Routine Inner() {
        steps += "b";
        co_await Seconds{0.5f};
        steps += "c";
    }
    Routine Outer() {
        steps += "a";
        co_await Inner();
        co_await Until{[this] { return isOpen; }};
        co_await EndOfFrame{};
        steps += "d";
    }
    Routine CountUntilStopped() {
        for (;;) {
            steps += "x";
            // Stops the very routine that is running: the call returns here, and the await below
            // becomes its last suspension.
            if (steps.size() == 3) owner.StopAllRoutines();
            co_await NextFrame{};
        }
    }

    Probe& owner = Spawn<Probe>(R"({"Probe": {}})");
    std::string steps;
    bool isOpen = false;
};

TEST_F(RoutineRuns, StartAtOnceAndWaitForTimeConditionsAndOneAnother) {
    owner.StartRoutine(Outer());
    Time::SetScale(0.f);
    // A whole second passes at scale 0, yet the half-second wait does not move.
    StepSeconds(1.f);
    EXPECT_EQ(steps, "ab");
    Time::SetScale(1.f);
    StepSeconds(0.6f);
    EXPECT_EQ(steps, "abc");
    isOpen = true;
    Step();
    EXPECT_EQ(steps, "abcd");
}

TEST_F(RoutineRuns, CanStopThemselves) {
    owner.StartRoutine(CountUntilStopped());
    Step(10);
    EXPECT_EQ(steps, "xxx");
}

TEST_F(RoutineRuns, EndWithTheirObjectsActivity) {
    owner.StartRoutine(Inner());
    owner.Owner().SetActive(false);
    // Starting on an inactive object runs nothing, or "a" would follow.
    owner.StartRoutine(Outer());
    owner.Owner().SetActive(true);
    StepSeconds(1.f);
    EXPECT_EQ(steps, "b");
}

}  // namespace engine
