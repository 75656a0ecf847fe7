/*
 * Works out how far a view must widen for the shape of the screen or of a window. Refit()
 * remembers the scale last applied and returns just the change.
 */
#include "core/camera/scaling/aspect_scaling.h"

#include "engine/input/screen.h"

namespace game {

float FieldOfViewThroughWindow(float fieldOfView, float pictureAspect, float windowAspect) {
    // The share of the picture's height that the window takes: all of it, unless the picture is the narrower.
    const auto heightShown = [=](float aspect) { return std::min(1.f, aspect / windowAspect); };
    // Scales the tangent, as that is what grows in line with the height seen. Through a square
    // window, the normal picture shows 0.5625 of its height and one of aspect 0.45 shows 0.45, so
    // the half height grows 1.25 times.
    const float halfHeight = std::tan(fieldOfView * 0.5f * DEGREES_TO_RADIANS) * heightShown(1.f / NORMAL_RESOLUTION) /
                             heightShown(pictureAspect);
    return 2.f * std::atan(halfHeight) * RADIANS_TO_DEGREES;
}

float AspectScaling::Scale() const {
    // A 1080 by 2400 screen gives 2.222 / 1.778 = 1.25.
    const float ratio = Screen::Size().y / Screen::Size().x / NORMAL_RESOLUTION;
    switch (scalingMode) {
        case ScalingMode::LinearScaling: return ratio;
        case ScalingMode::LogarithmScaling: return ratio < 1.f ? 1.f : std::log(ratio) / std::log(logBase) + 1.f;
        case ScalingMode::None: return 1.f;
    }
    Log::Error("There is no realization for this mode");
    return 1.f;
}

float AspectScaling::Refit() {
    const float scale = Scale();
    // Going from 1 to 1.25 returns 1.25, and a second call on the same screen returns 1.
    return scale / std::exchange(appliedScale, scale);
}

void AspectScaling::Validate(Faults& faults) const {
    // A base of 1 would make Scale() divide by log(1) = 0.
    faults.Require(scalingMode != ScalingMode::LogarithmScaling || logBase > 1.f, "logBase must be above 1");
}

}  // namespace game
