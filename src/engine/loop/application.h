#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

#include "engine/math/math.h"
#include "engine/object/event.h"

namespace engine {

struct ApplicationSettings {
    // Folders with the layout of content/. Left empty, the shipped and the baked content beside the program.
    std::vector<std::filesystem::path> contentFolders;
    std::filesystem::path dataFolder;  // saves and caches; empty keeps everything in memory
    std::filesystem::path configFile;  // stands in for the shipped remote configuration
    std::filesystem::path nativeFile;  // stands in for the shipped outcomes of the native services
    Vector2Int screenSize{540, 960};
    uint64_t seed = 1;
    bool isHeadless = true;  // no window, no sound device, and clocks that follow the frames
    bool isDebug = false;
};

// The life of the program. The game, the workbench and the tests all run it the same way:
// Start(), Boot(), RunFrame() for as long as they like, Quit().
class Application {
public:
    // Readies the engine with one empty scene. Throws std::runtime_error with a line for the user when it cannot.
    static void Start(ApplicationSettings settings);
    // Runs the start-up hooks around the loading of the first scene of the build list, or of the named one.
    static void Boot(std::string_view sceneName = {});
    static void RunFrame(float realDelta);
    static void SetPaused(bool isPaused);
    static bool IsPaused();
    // Tells the components, destroys everything and saves. Afterwards the engine can be started again.
    static void Quit();
    // Destroys everything and puts every Global back, without a word to the components about quitting.
    static void Reset();

    static const ApplicationSettings& Settings();
    static std::vector<std::filesystem::path> ShippedContentFolders();
    static std::string_view Version();
    // The listener or owner to give for code that belongs to no object. It lives until the reset.
    static Object* Lifetime();

    static inline Event<bool> OnPauseChanged;
};

// Runs a function in Boot(). Define one at namespace scope.
class StartUpHook {
public:
    enum class When { BeforeFirstScene, AfterFirstScene };

    StartUpHook(When when, void (*function)());
};

}  // namespace engine
