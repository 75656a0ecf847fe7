#pragma once

#include "core/game.h"

namespace harness {

// Reports the faults of a file in content/config/: a file that it names and that is not there, and a table of the road
// that has drifted from the authored one, which it would silently replace.
void CheckConfig(const engine::ResourceFile& file);

}  // namespace harness
