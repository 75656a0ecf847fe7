// How long the trials go on, and by which dice. docs/robustness.md tells how to run long ones.
#pragma once

#include <cstdlib>

#include "engine/text/format.h"

namespace game {

inline int NumberInEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? engine::ParseInt(text).value_or(fallback) : fallback;
}

// TRIAL_SCALE times the rounds of an ordinary run.
inline int TrialRounds(int ordinarily) {
    return ordinarily * NumberInEnvironment("TRIAL_SCALE", 1);
}

inline int TrialSeed() {
    return NumberInEnvironment("TRIAL_SEED", 1);
}

}  // namespace game
