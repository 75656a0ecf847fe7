// The workbench's commands. Each returns the program's exit code.
#pragma once

#include <string>
#include <vector>

#include "engine/loop/application.h"

namespace workbench {

struct DriveOptions {
    engine::ApplicationSettings settings;
    std::vector<std::string> assignments;  // KEY=VALUE, stored before the start
    std::string scene;                     // in place of the first one
};

int Drive(DriveOptions options);
int Check(const std::string& prefix);

}  // namespace workbench
