/*
 * Reads the command line into the engine's settings, with each option bound straight to the field
 * that it fills. A data folder that was not named is worked out from the environment only after
 * the parse, so a request for help or the version needs no home folder.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <random>

namespace app {
namespace {

// An empty variable counts as unset. With XDG_DATA_HOME=/data the result is /data/brindlemoor,
// whatever HOME holds.
std::filesystem::path UsualDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome) {
        return std::filesystem::path(dataHome) / "brindlemoor";
    }
    const char* home = std::getenv("HOME");
    if (home && *home) {
        return std::filesystem::path(home) / ".local/share/brindlemoor";
    }
    throw std::runtime_error("there is no home folder to save in; name a folder with --data-dir");
}

}  // namespace

std::optional<engine::ApplicationSettings> ReadOptions(int argumentCount, const char* const* arguments) {
    engine::ApplicationSettings settings{.seed = std::random_device()(), .isHeadless = false};
    CLI::App options("Eat, grow, merge and evolve.", "brindlemoor");
    options.set_version_flag("--version", std::string(engine::Application::Version()));
    options
        .add_option("--data-dir", settings.dataFolder,
                    "Where saves and caches go (default: ~/.local/share/brindlemoor)")
        ->option_text("DIR");
    options
        .add_option("--config", settings.configFile, "The remote configuration to deliver in place of the shipped one")
        ->check(CLI::ExistingFile)
        ->option_text("FILE");
    options.add_option("--native", settings.nativeFile, "The outcomes of ads, purchases and other native services")
        ->check(CLI::ExistingFile)
        ->option_text("FILE");
    options.add_flag("--debug", settings.isDebug, "Let F1 open the debug windows");
    try {
        options.parse(argumentCount, arguments);
    } catch (const CLI::Success& request) {
        // Success derives from ParseError, so it has to be caught first, or a request for help
        // would end as an error.
        options.exit(request);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw std::runtime_error(std::string(error.what()) + " (see --help)");
    }
    if (settings.dataFolder.empty()) {
        settings.dataFolder = UsualDataFolder();
    }
    return settings;
}

}  // namespace app
