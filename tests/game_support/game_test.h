#pragma once

#include <nlohmann/json.hpp>

#include "core/game.h"
#include "harness/drive/driver.h"
#include "harness/gallery/road_level.h"
#include "interface/windows/window_type.h"
#include "support/engine_test.h"

namespace game {

// The whole game on the shipped content, with a save that lasts from one launch to the next.
class GameTest : public EngineTest {
protected:
    GameTest();

    // Changes one remote setting from the next launch on. A table may be given as JSON or as its text.
    void Configure(const std::string& key, const Json& value);
    // Changes one outcome of the native stand-ins (content/config/native.json) from the next launch on.
    void ConfigureNative(const std::string& key, const Json& value);
    // Quits and starts again in that scene; without one, through the splash. `prepare` runs before the scene is made.
    void Launch(std::string_view scene = {}, const Action& prepare = {});
    // Quits and starts again in that level, as a player who came along the road finds it.
    void Launch(const harness::RoadLevel& level);

    // A command of `workbench drive`, which must succeed.
    Json Drive(const std::string& command);
    // Whether a tap would reach a button whose path ends so.
    bool CanTap(std::string_view button);
    static bool IsOpen(WindowType window);
    // Steps until the window is open and can be touched; false when it never is.
    bool Await(WindowType window, float seconds = 10.f);
    bool AwaitScene(std::string_view name, float seconds = 10.f);

    // Puts a finger down mid-screen and holds it pulled that way, with y up.
    void HoldStick(Vector2 direction);
    void ReleaseStick();

    // What reached the native services since the launch and holds the text, written as TakeNativeCalls() does.
    std::vector<std::string> NativeCalls(std::string_view holding);

private:
    ApplicationSettings Settings();

    harness::Driver driver;
    Json settingChanges = Json::object();
    Json nativeChanges = Json::object();
    std::vector<std::string> nativeCalls;
};

}  // namespace game
