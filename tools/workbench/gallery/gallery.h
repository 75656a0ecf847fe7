#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace workbench {

// Writes pictures of the content into `folder` and returns the exit code. Without subjects it takes the usual ones.
//
//     creatures                        players, prey and hunters
//     models:PREFIX[,PREFIX...]        the models whose paths start so
//     clips:MODEL:STATE[,STATE...]     a strip of frames for each state; "Move" is "Movement" at full speed.
//                                      A further ":CONTROLLER" plays another than the model's body plan.
int RunGallery(const std::filesystem::path& folder, std::vector<std::string> subjects);

}  // namespace workbench
