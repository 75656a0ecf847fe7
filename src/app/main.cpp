#include <cstdlib>
#include <exception>

#include <fmt/core.h>

#include "app/notices.h"
#include "app/options.h"
#include "engine/window/window.h"

namespace {

void Play(engine::ApplicationSettings settings) {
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
