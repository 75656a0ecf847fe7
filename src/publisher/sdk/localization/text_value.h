#pragma once

#include <optional>
#include <string_view>

namespace game {

// What a localised text shows for one of its placeholders. None leaves the placeholder as it is.
using TextValue = std::optional<std::string_view>;

}  // namespace game
