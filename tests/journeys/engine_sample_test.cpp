#include <nlohmann/json.hpp>

#include "core/components/local_trigger.h"
#include "engine/animation/animator.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/navigation/navigation_surface.h"
#include "engine/ui/ui.h"
#include "harness/drive/driver.h"
#include "support/allocation_counter.h"
#include "support/engine_test.h"

namespace game {

class EngineSample : public EngineTest {
protected:
    EngineSample() {
        Scenes::Load("EngineSample");
        Step();
        dino = Scenes::FindFirst<NavigationAgent>();
        Scenes::FindFirst<NavigationSurface>()->Build(ZERO);
        SceneObject& goal = *Scenes::Active().Top().Find("Goal");
        goal.AddComponent<LocalTrigger>().OnEnterTrigger.Add(this, [this] { ++arrivals; });
        Scenes::Active().Top().Find("Canvas/Row/Go")->GetComponent<Button>()->OnClick.Add(this, [this, &goal] {
            dino->SetDestination(goal.Position());
            dino->Owner().GetComponent<Animator>()->SetFloat(AnimationId("Speed"), 6.f);
        });
    }

    harness::Driver driver;
    Handle<NavigationAgent> dino;
    int arrivals = 0;
};

TEST_F(EngineSample, ATapSendsTheCreatureRoundTheRockIntoTheTrigger) {
    const Json buttons = driver.Execute("buttons")["objects"];
    ASSERT_EQ(buttons.size(), 2u);
    ASSERT_EQ(buttons[1]["text"], "Go!");
    driver.Execute(
        fmt::format("down {} {}", buttons[1]["screen"][0].get<float>(), buttons[1]["screen"][1].get<float>()));
    driver.Execute("up");

    float widestSwerve = 0.f;
    EXPECT_TRUE(StepUntil([&] {
        widestSwerve = std::max(widestSwerve, std::abs(dino->Owner().Position().x));
        return arrivals == 1;
    }));
    EXPECT_GT(widestSwerve, 1.f);
}

TEST_F(EngineSample, ASteadyFrameAllocatesNothing) {
    driver.Execute("tap Go");
    StepSeconds(1.5f);
    const size_t before = AllocationCount();
    Step(15);
    EXPECT_EQ(AllocationCount() - before, 0u);
    EXPECT_TRUE(dino->HasDestination());
}

TEST_F(EngineSample, CommandsThatCannotBeDoneAreAnsweredWithAnError) {
    for (const char* line : {"dance", "step", "step -1", "down 1", "find Nothing", "key Q", "tap Nowhere", "clock nan",
                             "shot /nowhere/at/all.png", "autoplay moon 3"}) {
        EXPECT_TRUE(driver.Execute(line).contains("error")) << line;
    }
    EXPECT_EQ(driver.Execute("find NavigationAgent")["objects"][0]["fields"]["speed"], 4.0);
}

}  // namespace game
