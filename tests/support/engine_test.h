#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/loop/application.h"
#include "engine/resources/resources.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"

namespace engine {

// A fresh headless engine on the shipped content, with one empty scene. An error that is logged and not taken by the
// test fails it. The fixture is an Object, so that tests can give `this` as a listener.
class EngineTest : public testing::Test, public Object {
protected:
    static constexpr float FRAME = 1.f / 60.f;

    EngineTest();
    ~EngineTest() override;

    void Step(int frames = 1);
    void StepSeconds(float seconds);
    // Steps until the condition holds; false when the time ran out first.
    bool StepUntil(const std::function<bool()>& condition, float seconds = 10.f);

    // An instance of the object that the JSON describes, as a template file would.
    SceneObject& Spawn(std::string_view json, SceneObject* parent = nullptr);
    template <class T>
    T& Spawn(std::string_view json, SceneObject* parent = nullptr) {
        return *Handle<T>(Spawn(json, parent).GetComponentInChildren<T>(Include::Inactive));
    }
    // Adds a file to the content, or hides a shipped one: AddContent("templates/lantern.json", "{...}").
    void AddContent(std::string_view path, std::string_view text);
    // A folder that is removed after the test.
    const std::filesystem::path& TemporaryFolder();

    // The threads of this process, the test's own and its servers' among them; not those that have just ended.
    static int ThreadCount();

    // Quits and starts the engine again, on the same content.
    void Restart(ApplicationSettings settings = {});
    std::vector<std::string> TakeErrors();

private:
    void StartEngine(ApplicationSettings settings);

    std::filesystem::path temporaryFolder;
    std::vector<std::filesystem::path> contentFolders;
    std::vector<std::string> errors;
};

}  // namespace engine
