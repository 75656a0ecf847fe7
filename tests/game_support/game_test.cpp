/*
 * Restarts the whole application for a test and works it through touches, driver commands and
 * waits. Configure and ConfigureNative just collect changes; Settings writes them to files at the
 * next Launch, which restarts, prepares the save and then boots the scene. Waiting is done by
 * stepping frames until a condition holds or the time is up.
 */
#include "game_support/game_test.h"

#include <algorithm>
#include <fstream>

#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "game_support/publisher.h"
#include "interface/windows/touch_manager.h"
#include "interface/windows/window_manager.h"

namespace game {

GameTest::GameTest() {
    Restart(Settings());
}

ApplicationSettings GameTest::Settings() {
    ApplicationSettings settings;
    // The same folder at each launch, which is how a save outlives a restart within one test.
    settings.dataFolder = TemporaryFolder() / "data";
    if (!nativeChanges.empty()) {
        settings.nativeFile = TemporaryFolder() / "native.json";
        std::ofstream(settings.nativeFile) << nativeChanges.dump();
    }
    if (settingChanges.empty()) return settings;

    settings.configFile = TemporaryFolder() / "changed.json";
    // The file extends the shipped settings, so keys that were not changed keep their values.
    std::ofstream(settings.configFile) << Json{{"extends", "remote.json"}, {"game_settings", settingChanges}}.dump();
    return settings;
}

void GameTest::Configure(const std::string& key, const Json& value) {
    // Tables are stored as their text: the array [1,2] becomes the string "[1,2]".
    settingChanges[key] = value.is_structured() ? Json(value.dump()) : value;
}

void GameTest::ConfigureNative(const std::string& key, const Json& value) {
    nativeChanges[key] = value;
}

void GameTest::Launch(std::string_view scene, const Action& prepare) {
    Restart(Settings());
    nativeCalls.clear();
    // After the restart, so that it works on the new application, and before the boot, so that the
    // scene finds what it saved.
    if (prepare) prepare();
    Application::Boot(scene);
    Step(2);
}

void GameTest::Launch(const harness::RoadLevel& level) {
    Launch("SampleScene", [&level] { level.SaveProgress(); });
}

Json GameTest::Drive(const std::string& command) {
    Json answer = driver.Execute(command);
    // A failed command marks the test as failed but does not stop it; the caller still gets the
    // answer.
    EXPECT_FALSE(answer.contains("error")) << command << ": " << answer.dump();
    return answer;
}

bool GameTest::CanTap(std::string_view button) {
    const Json buttons = Drive("buttons")["objects"];
    // Compares the end of the path, so "Play" would also match a button called "BigPlay"; a
    // leading slash makes it exact.
    return std::any_of(buttons.begin(), buttons.end(),
                       [button](const Json& found) { return found["path"].get<std::string>().ends_with(button); });
}

bool GameTest::IsOpen(WindowType window) {
    // The first check keeps Instance from being asked for while no manager exists, as may be the
    // case during a launch.
    return WindowManager::IsInstanceExist() && WindowManager::Instance().IsWindowActive(window);
}

bool GameTest::Await(WindowType window, float seconds) {
    return StepUntil([&] { return IsOpen(window) && !TouchManager::IsInputLocked(); }, seconds);
}

bool GameTest::AwaitScene(std::string_view name, float seconds) {
    return StepUntil([name] { return Scenes::Find(name) != nullptr; }, seconds);
}

void GameTest::HoldStick(Vector2 direction) {
    const Vector2 middle = Screen::Size() / 2.f;
    Input::PostPointerDown(middle);
    Step();
    // A direction of length 1 pulls by a quarter of the screen's width, upwards as well as
    // sideways: 135 pixels on a screen 540 wide.
    Input::PostPointerMove(middle + direction * Screen::Size().x / 4.f);
    Step(2);
}

void GameTest::ReleaseStick() {
    Input::PostPointerUp();
    Step();
}

std::vector<std::string> GameTest::NativeCalls(std::string_view holding) {
    // Taking the calls empties the journal, so they are gathered here first. A later question with
    // another text still finds the earlier ones.
    std::ranges::move(TakeNativeCalls(), std::back_inserter(nativeCalls));
    std::vector<std::string> found;
    std::ranges::copy_if(nativeCalls, std::back_inserter(found),
                         [holding](const std::string& call) { return call.find(holding) != std::string::npos; });
    return found;
}

}  // namespace game
