/*
 * Runs the game as a process steered line by line: each line of standard input that is not blank
 * goes to the driver, and its JSON answer is flushed before the next line is read. Assignments are
 * stored between Start and Boot, so they are in place before the scene is booted.
 */
#include <iostream>

#include <nlohmann/json.hpp>

#include "harness/drive/driver.h"
#include "workbench/commands/commands.h"

namespace workbench {

using namespace engine;

namespace {

class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "brindlemoor-XXXXXX";
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
        path = pattern;
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    std::filesystem::path path;
};

}  // namespace

int Drive(DriveOptions options) {
    std::optional<TemporaryFolder> temporary;
    // The optional lasts to the end of the function, so on a normal return the folder is removed
    // after Quit.
    if (options.settings.dataFolder.empty()) options.settings.dataFolder = temporary.emplace().path;
    Application::Start(options.settings);
    harness::Driver driver;
    for (const std::string& assignment : options.assignments) {
        if (!harness::Driver::StoreAssignment(assignment)) throw std::runtime_error("--set takes KEY=VALUE");
    }
    Application::Boot(options.scene);

    for (std::string line; std::getline(std::cin, line);) {
        if (Trim(line).empty()) continue;
        const Json answer = driver.Execute(line);
        if (driver.HasQuit()) break;
        std::cout << DumpJson(answer) << std::endl;
    }
    Application::Quit();
    // The quitting line's answer is dropped in the loop; this {} replaces it after Quit.
    if (driver.HasQuit()) std::cout << "{}" << std::endl;
    return 0;
}

}  // namespace workbench
