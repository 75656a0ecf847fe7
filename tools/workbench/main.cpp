/*
 * Declares the subcommands and hands the chosen one its options. Each Add function binds options
 * to its own static storage and sets a callback that runs the command and stores its exit code.
 * Parsing runs that callback, so the whole command happens inside the parse call in main.
 */
#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include "workbench/bench/bench.h"
#include "workbench/commands/commands.h"
#include "workbench/commands/screen_size.h"
#include "workbench/gallery/gallery.h"

namespace {

// The option keeps a reference to the size and writes to it during parsing, so the size must
// outlive the call. A malformed text throws from there and is reported by main.
void AddSize(CLI::App& command, engine::Vector2Int& size) {
    command.add_option_function<std::string>(
        "--size", [&size](const std::string& text) { size = workbench::ParseScreenSize(text); }, "The screen, as WxH");
}

void AddDrive(CLI::App& program, int& exitCode) {
    // Static because the parser fills the options and runs the callback after this function has
    // returned. The other Add functions do the same.
    static workbench::DriveOptions options;
    CLI::App& drive = *program.add_subcommand("drive", "The real game, stepped and touched from standard input");
    drive.add_option("--data-dir", options.settings.dataFolder, "Saves, caches and the journal (default: temporary)");
    drive.add_option("--config", options.settings.configFile, "The remote configuration to deliver");
    drive.add_option("--native", options.settings.nativeFile, "The outcomes of the native stand-ins");
    drive.add_flag("--debug", options.settings.isDebug, "F1 opens the debug windows");
    drive.add_option("--set", options.assignments, "KEY=VALUE to store before the start");
    drive.add_option("--seed", options.settings.seed, "The random seed");
    drive.add_option("--scene", options.scene, "The scene to start with");
    AddSize(drive, options.settings.screenSize);
    // Captures only the reference to main's exit code; the static options need no capture, and
    // Drive gets its own copy.
    drive.callback([&exitCode] { exitCode = workbench::Drive(options); });
}

void AddCheck(CLI::App& program, int& exitCode) {
    static std::string prefix;
    CLI::App& check = *program.add_subcommand("check", "Loads all content and reports every fault");
    check.add_option("prefix", prefix, "Only what is under this path of content/, such as templates/windows");
    check.callback([&exitCode] { exitCode = workbench::Check(prefix); });
}

void AddGallery(CLI::App& program, int& exitCode) {
    static std::filesystem::path folder;
    static std::vector<std::string> subjects;
    CLI::App& gallery = *program.add_subcommand("gallery", "Takes pictures of the content, with contact sheets");
    gallery.add_option("dir", folder, "Where the pictures go")->required();
    gallery.add_option("what", subjects,
                       "creatures, worlds or windows[:PREFIX,...[:WxH]], models:PREFIX[,...], "
                       "clips:MODEL[,...]:STATE[,...][:CONTROLLER]");
    // With no subjects given the list stays empty, which RunGallery takes as the usual ones.
    gallery.callback([&exitCode] { exitCode = workbench::RunGallery(folder, subjects); });
}

void AddFilm(CLI::App& program, int& exitCode) {
    static workbench::FilmOptions options;
    CLI::App& film = *program.add_subcommand("film", "Renders a scene to a video file");
    film.add_option("scene", options.scene, "The scene's name")->required();
    // The range is checked while parsing, so a length outside it fails before the engine starts.
    film.add_option("seconds", options.seconds, "The video's length")->required()->check(CLI::Range(0.1, 600.0));
    film.add_option("file", options.file, "The MP4 file to write")->required();
    AddSize(film, options.size);
    film.callback([&exitCode] { exitCode = workbench::Film(options); });
}

void AddBench(CLI::App& program, int& exitCode) {
    static std::vector<std::string> names;
    static engine::ApplicationSettings settings;
    CLI::App& bench = *program.add_subcommand("bench", "Runs benchmarks and prints one JSON object a line");
    bench.add_option("names", names, "The benchmarks to run (default: all)");
    bench.add_option("--seed", settings.seed, "The random seed of the levels that they play");
    bench.callback([&exitCode] { exitCode = workbench::RunBenchmarks(names, settings); });
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App program("The developers' view of Brindlemoor");
    // Exactly one subcommand must be given; none at all is a parse error and ends with exit code
    // 2.
    program.require_subcommand(1);
    // Declared before the Add calls because every callback holds a reference to it.
    int exitCode = 0;
    AddDrive(program, exitCode);
    AddCheck(program, exitCode);
    AddGallery(program, exitCode);
    AddFilm(program, exitCode);
    AddBench(program, exitCode);
    try {
        program.parse(argc, argv);
    } catch (const CLI::Success& help) {
        return program.exit(help);
    } catch (const std::exception& error) {
        fmt::print(stderr, "workbench: {}\n", error.what());
        // A command may have thrown between Start and Quit, so the engine is reset here before the
        // process ends.
        engine::Application::Reset();
        // Differs from the 1 that Film returns for logged errors and RunGallery for a failed
        // subject.
        return 2;
    }
    return exitCode;
}
