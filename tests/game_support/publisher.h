// The publisher's services for tests that do not boot through the splash screen.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

// Starts the SDK on the desktop stand-ins: the shipped texts and remote configuration are in place when it returns.
// `gameSettings` changes keys of the configuration's "game_settings": R"({"are_eggs_enabled": 0})".
void StartPublisher(std::string_view gameSettings = "{}");

// Each merges its JSON over the current configuration, as if a new one had arrived. Neither needs the SDK to be
// started. A table among the game's settings may be written as plain JSON.
void ChangeGameSettings(std::string_view gameSettings);
void ChangeRemoteConfig(std::string_view json);

// The calls that reached the stand-ins since the last take and that start with `prefix`, written as
// trackClick("Merge","restart_button",0,null).
std::vector<std::string> TakeNativeCalls(std::string_view prefix = {});

}  // namespace game
