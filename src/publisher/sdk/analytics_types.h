#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace game {

enum class SourceType { Free = 1, Ads, SoftCurrency, HardCurrency };

enum class QKEventLimit { Disabled, Enabled };

// Free details of an event. They reach the native part as a JSON object.
using CustomData = std::map<std::string, std::variant<std::string, int64_t, double, bool>>;

}  // namespace game
