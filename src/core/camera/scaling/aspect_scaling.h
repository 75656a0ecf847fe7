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

// The field of view that shows, through a window of `windowAspect` (width over height) cut from the middle of a
// picture of `pictureAspect`, what `fieldOfView` shows through it when the picture has the normal screen's shape.
float FieldOfViewThroughWindow(float fieldOfView, float pictureAspect, float windowAspect);

// Widens a view on a screen taller than the normal one, so that its sides are not cut off.
class AspectScaling {
public:
    // The factor for the screen as it is now.
    float Scale() const;
    // The factor by which views that were fitted at the last call have to change.
    float Refit();

    void Validate(Faults& faults) const;

private:
    ScalingMode scalingMode = ScalingMode::LinearScaling;
    float logBase = 2.f;

    float appliedScale = 1.f;

public:
    RECORD(scalingMode, logBase);
};

}  // namespace game
