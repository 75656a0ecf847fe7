#pragma once

#include "engine/loop/application.h"

namespace workbench {

// Times whole frames of wandering objects that each have a kinematic body and a trigger, and the same work on Bullet
// alone. Both count the bodies that enter a trigger, and the two counts should agree.
void RunCrowdBenchmark(const engine::ApplicationSettings& settings);

}  // namespace workbench
