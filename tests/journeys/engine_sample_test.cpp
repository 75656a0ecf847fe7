#include <signal.h>
#include <unistd.h>

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <set>
#include <thread>

#include <nlohmann/json.hpp>
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include "core/components/local_trigger.h"
#include "engine/animation/animator.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/navigation/navigation_surface.h"
#include "engine/ui/ui.h"
#include "engine/window/window.h"
#include "harness/drive/driver.h"
#include "journeys/window/virtual_display.h"
#include "support/allocation_counter.h"
#include "support/engine_test.h"

namespace game {

// The sample scene, with its Go button sending the creature to the goal.
class SampleScene : public EngineTest {
protected:
    void LoadSample() {
        Scenes::Load("EngineSample");
        Step();
        dino = Scenes::FindFirst<NavigationAgent>();
        Scenes::FindFirst<NavigationSurface>()->Build(ZERO);
        SceneObject& goal = *Scenes::Active().Top().Find("Goal");
        goal.AddComponent<LocalTrigger>().OnEnterTrigger.Add(this, [this] {
            ++arrivals;
            OnArrival();
        });
        Scenes::Active().Top().Find("Canvas/Row/Go")->GetComponent<Button>()->OnClick.Add(this, [this, &goal] {
            dino->SetDestination(goal.Position());
            dino->Owner().GetComponent<Animator>()->SetFloat(AnimationId("Speed"), 6.f);
        });
    }
    virtual void OnArrival() {}

    Handle<NavigationAgent> dino;
    int arrivals = 0;
};

class EngineSample : public SampleScene {
protected:
    EngineSample() { LoadSample(); }

    harness::Driver driver;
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

// The sample in a real window on an X server of its own, clicked by the server's own pointer. The server and the tool
// that moves its pointer are in the project's package list.
class EngineSampleInAWindow : public SampleScene {
protected:
    static constexpr Vector2Int SIZE{540, 960};
    static constexpr auto LONGEST_WALK = std::chrono::seconds(60);

    void SetUp() override {
#ifdef __SANITIZE_ADDRESS__
        // The desktop's libraries keep memory for good once a window has opened, and unload themselves before the
        // leak check could name them. The same scene is checked for leaks without a window above.
        __lsan_disable();
#endif
        ASSERT_TRUE(VirtualDisplay::IsAvailable()) << "Xvfb or xdotool is missing: scripts/build installs them";
        display.emplace(SIZE);
        ASSERT_TRUE(display->IsRunning()) << "Xvfb did not start. It said:\n" << display->Log();
        unsetenv("SDL_VIDEODRIVER");
        // Through EGL, as the pictures of earlier tests in this process were, so that the two contexts agree.
        setenv("SDL_VIDEO_X11_FORCE_EGL", "1", 1);
        // The window fills the screen, so the screen's pixels are the window's.
        window.emplace("Brindlemoor", SIZE);
        ASSERT_EQ(window->PixelSize(), SIZE) << "Xvfb said:\n" << display->Log();
        Restart({.screenSize = SIZE, .isHeadless = false});
        LoadSample();
    }

    void TearDown() override {
        window.reset();
        display.reset();
#ifdef __SANITIZE_ADDRESS__
        __lsan_enable();
#endif
    }

    // Tells the window to close, from any thread, as the desktop tells a program to end.
    static void CloseWindow() {
        kill(getpid(), SIGTERM);
    }
    void OnArrival() override {
        CloseWindow();
    }

    // Runs the window until the creature arrives or the time is up, while another thread has the mouse.
    void RunWhileUsing(const std::string& pointerCommands) {
        std::mutex mutex;
        std::condition_variable closed;
        bool isClosed = false;
        std::thread user([&] {
            EXPECT_TRUE(display->Use(pointerCommands)) << pointerCommands;
            std::unique_lock lock(mutex);
            if (!closed.wait_for(lock, LONGEST_WALK, [&] { return isClosed; })) CloseWindow();
        });
        window->Run();
        {
            const std::lock_guard lock(mutex);
            isClosed = true;
        }
        closed.notify_one();
        user.join();
    }

    std::optional<VirtualDisplay> display;
    std::optional<Window> window;
};

TEST_F(EngineSampleInAWindow, AClickSendsTheCreatureIntoTheTriggerAndTheWindowShowsIt) {
    const Vector3 goal = Scenes::Active().Top().Find("Goal")->Position();
    // A screen canvas's world position is in pixels from the lower left; the pointer counts from the top left.
    const Vector3 go = Scenes::Active().Top().Find("Canvas/Row/Go")->Position();
    const Vector2Int press(go.x, SIZE.y - go.y);
    RunWhileUsing(fmt::format("mousemove {} {} mousedown 1 mousemove {} {} mouseup 1", press.x, press.y, press.x + 3,
                              press.y + 2));
    EXPECT_EQ(arrivals, 1);
    EXPECT_LT(Distance(dino->Owner().Position(), goal), 1.5f);

    const Image picture = display->Picture();
    // Kept where a person can look at it after the run, out of the source tree whatever the working folder.
    const std::filesystem::path shown = std::filesystem::temp_directory_path() / "brindlemoor-engine-sample-window.png";
    EXPECT_TRUE(picture.SavePng(shown));
    RecordProperty("picture", shown.string());
    const uint8_t* button = picture.At(press.x - 80, press.y);  // beside its label
    EXPECT_GT(button[1], button[0] + 40) << "the Go button is green";
    std::set<uint32_t> colours;
    for (int y = 0; y < SIZE.y; y += 8) {
        for (int x = 0; x < SIZE.x; x += 8) {
            const uint8_t* pixel = picture.At(x, y);
            colours.insert(pixel[0] << 16 | pixel[1] << 8 | pixel[2]);
        }
    }
    EXPECT_GT(colours.size(), 500u) << "the scene is drawn";
}

}  // namespace game
