#include <cstdlib>
#include <exception>

#include <fmt/core.h>

#include "app/notices.h"
#include "app/options.h"
#include "engine/storage/folder_lock.h"
#include "engine/window/window.h"

namespace {

void Play(engine::ApplicationSettings settings) {
    // A second copy is told so before it opens a window; the store takes the folder for good when the game starts.
    { const engine::FolderLock probe(settings.dataFolder); }
    engine::Window window("Brindlemoor", settings.screenSize);
    settings.screenSize = window.PixelSize();
    engine::Application::Start(std::move(settings));
    try {
        window.SetIcon("icons/app");
        app::ShowSaveTroubles();
        engine::Application::Boot();
        window.Run();
    } catch (...) {
        engine::Application::Quit();
        throw;
    }
    engine::Application::Quit();
}

}  // namespace

int main(int argumentCount, char** arguments) {
    try {
        if (const auto settings = app::ReadOptions(argumentCount, arguments)) {
            Play(*settings);
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "brindlemoor: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
