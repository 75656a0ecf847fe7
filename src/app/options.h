#pragma once

#include <optional>

#include "engine/loop/application.h"

namespace app {

// The settings that the command line asks for; none when it only asked for help, which is then printed.
// Throws std::runtime_error with one line for the user when an option is wrong.
std::optional<engine::ApplicationSettings> ReadOptions(int argumentCount, const char* const* arguments);

}  // namespace app
