/*
 * Checks the content under a prefix, prints each fault and a summary, and returns the exit code.
 * The game runs only for the check itself; the report is printed after it has quit.
 */
#include <fmt/format.h>

#include "engine/diagnostics/log.h"
#include "harness/check/content_check.h"
#include "workbench/commands/commands.h"

namespace workbench {

int Check(const std::string& prefix) {
    engine::Application::Start({});
    // Keeps log messages out of the printed report.
    engine::Log::SetPrinting(false);
    const harness::ContentReport report = harness::CheckContent(prefix);
    engine::Application::Quit();

    for (const std::string& fault : report.faults) fmt::print("{}\n", fault);
    // With a prefix, only part of the content is read, and classes used elsewhere would be listed
    // as unused.
    if (prefix.empty() && report.faults.empty()) {
        fmt::print("Component classes that no content uses and no code adds: {}\n",
                   fmt::join(report.unusedClasses, ", "));
    }
    fmt::print("{} resources checked, {} faults\n", report.fileCount, report.faults.size());
    // A prefix that matches no resources also returns 1, though there are no faults.
    return report.faults.empty() && report.fileCount > 0 ? 0 : 1;
}

}  // namespace workbench
