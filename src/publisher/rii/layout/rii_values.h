// The values of a remote layout that have a spelling of their own.
#pragma once

#include "core/game.h"
#include "engine/ui/alignment.h"

namespace game {

// "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a common name. Anything else reads as absent, never as a fault.
struct RCRiiColor : std::optional<Color> {
    using optional::optional;
};
void ReadValue(RCRiiColor& color, const Reader& reader);
void WriteValue(const RCRiiColor& color, const Writer& writer);

// Absent leaves an element's sprite and "" removes it. An http(s) address is downloaded; anything else, with or
// without "res:" before it, is the path of a shipped sprite.
using RiiImageSource = std::optional<std::string>;

// From "UpperLeft" to "LowerRight", in any case.
std::optional<Alignment> ParseRiiAlignment(std::string_view name);
std::string RiiAlignmentName(Alignment alignment);

}  // namespace game
