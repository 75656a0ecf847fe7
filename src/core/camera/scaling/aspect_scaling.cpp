#include "core/camera/scaling/aspect_scaling.h"

#include "engine/input/screen.h"

namespace game {

float AspectScale(ScalingMode mode, float logBase) {
    const float ratio = Screen::Size().y / Screen::Size().x / NORMAL_RESOLUTION;
    switch (mode) {
        case ScalingMode::LinearScaling: return ratio;
        case ScalingMode::LogarithmScaling: return ratio < 1.f ? 1.f : std::log(ratio) / std::log(logBase) + 1.f;
        case ScalingMode::None: return 1.f;
    }
    Log::Error("There is no realization for this mode");
    return 1.f;
}

void ValidateAspectScaling(ScalingMode mode, float logBase, Faults& faults) {
    faults.Require(mode != ScalingMode::LogarithmScaling || logBase > 1.f, "logBase must be above 1");
}

}  // namespace game
