#pragma once

#include "core/game.h"

namespace game {

// Height over width of the screen that views are authored for.
inline constexpr float NORMAL_RESOLUTION = 1.7777778f;

enum class ScalingMode {
    LinearScaling,
    LogarithmScaling,  // more gently, and never below the authored view
    None,
};

// The factor that widens a view on a screen taller than the normal one, so that its sides are not cut off.
float AspectScale(ScalingMode mode, float logBase);
void ValidateAspectScaling(ScalingMode mode, float logBase, Faults& faults);

}  // namespace game
