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

struct FilmOptions {
    std::string scene;
    float seconds = 0.f;
    std::filesystem::path file;
    engine::Vector2Int size{540, 960};
};

int Film(const FilmOptions& options);
int Drive(DriveOptions options);
int Check(const std::string& prefix);

}  // namespace workbench
