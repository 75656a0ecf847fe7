#pragma once

#include <span>
#include <string>

#include "engine/loop/application.h"

namespace workbench {

// Runs the named benchmarks, or all for no name, and prints one JSON object a line. Returns the exit code.
int RunBenchmarks(std::span<const std::string> names, const engine::ApplicationSettings& settings);

}  // namespace workbench
