#pragma once

#include "workbench/bench/crowd_rules.h"

namespace workbench::crowd {

// The crowd on Bullet alone, with no engine around it.
Result MeasureBareCrowd(int size);

}  // namespace workbench::crowd
