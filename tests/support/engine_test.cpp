/*
 * Runs the engine for one test at a time in frames of fixed length, so that results do not depend
 * on the machine's speed. The list of content folders lives here and not in the engine: AddContent
 * extends it, and StartEngine passes a copy to each start, so added files survive a Restart.
 * Logged errors likewise gather across restarts until they are taken.
 */
#include "support/engine_test.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/scene/object_builder.h"
#include "engine/scene/object_document.h"

namespace engine {

EngineTest::EngineTest() : contentFolders(Application::ShippedContentFolders()) {
    // Listens before the engine starts, so that errors during the start count too.
    Log::OnMessage.Add(this, [this](LogLevel level, const std::string& message) {
        if (IsError(level)) errors.push_back(message);
    });
    StartEngine({});
}

EngineTest::~EngineTest() {
    // The engine is shut down first, so that errors logged on the way out are still checked and
    // the folder is no longer in use when it is removed.
    Application::Reset();
    EXPECT_THAT(errors, testing::IsEmpty()) << "errors were logged";
    std::error_code ignored;
    if (!temporaryFolder.empty()) std::filesystem::remove_all(temporaryFolder, ignored);
}

void EngineTest::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) Application::RunFrame(FRAME);
}

void EngineTest::StepSeconds(float seconds) {
    Step(RoundToInt(seconds / FRAME));
}

bool EngineTest::StepUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is asked before each frame and once after the last: 10 seconds allow 600
    // frames and 601 checks.
    for (int frames = RoundToInt(seconds / FRAME); !condition(); Step()) {
        if (frames-- <= 0) return false;
    }
    return true;
}

SceneObject& EngineTest::Spawn(std::string_view json, SceneObject* parent) {
    Json written = Json::object();
    std::string error;
    EXPECT_TRUE(ParseJson(json, written, &error)) << error;
    const Json document = ExpandDocument(written, "test");
    ObjectBuilder builder;
    SceneObject& object = builder.CreateUnder(document, "Test", parent ? *parent : Scenes::DefaultParent());
    // Fields are filled in after the objects exist and before activation, so that nothing wakes up
    // with unread fields.
    builder.ReadFields();
    ObjectBuilder::Activate(object);
    return object;
}

void EngineTest::AddContent(std::string_view path, std::string_view text) {
    const std::filesystem::path folder = TemporaryFolder() / "content";
    std::filesystem::create_directories((folder / path).parent_path());
    std::ofstream(folder / path, std::ios::binary) << text;
    // The folder is only ever added at the end, so looking at the last entry is enough to avoid a
    // duplicate.
    if (contentFolders.back() != folder) contentFolders.push_back(folder);
    Resources::Mount({&folder, 1});
}

const std::filesystem::path& EngineTest::TemporaryFolder() {
    if (temporaryFolder.empty()) {
        // mkdtemp writes the final name into this buffer, which therefore cannot be const.
        std::string pattern = std::filesystem::temp_directory_path() / "brindlemoor-test-XXXXXX";
        temporaryFolder = mkdtemp(pattern.data());
    }
    return temporaryFolder;
}

// A thread that has just been joined can stay listed for a moment while the kernel tears it down, so the count is the
// least of a few readings a millisecond apart.
int EngineTest::ThreadCount() {
    int least = std::numeric_limits<int>::max();
    for (int reading = 0; reading < 3; ++reading) {
        if (reading > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const std::filesystem::directory_iterator threads("/proc/self/task");
        least = std::min(least, static_cast<int>(std::distance(begin(threads), end(threads))));
    }
    return least;
}

void EngineTest::Restart(ApplicationSettings settings) {
    Application::Quit();
    StartEngine(std::move(settings));
}

std::vector<std::string> EngineTest::TakeErrors() {
    return std::exchange(errors, {});
}

void EngineTest::StartEngine(ApplicationSettings settings) {
    settings.contentFolders = contentFolders;
    Application::Start(std::move(settings));
}

}  // namespace engine
