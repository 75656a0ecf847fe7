#pragma once

#include <cstdint>

namespace engine {

// The game's time, in seconds. It moves only between frames.
class Time {
public:
    static float Delta();  // scaled; inside a physics step, the step's length
    static float UnscaledDelta();
    static float SmoothDelta();  // scaled, and averaged over the last frames
    static float Now();          // scaled, since the start
    static int64_t Frame();

    static float Scale();
    static void SetScale(float scale);  // frames and clicks go on at 0
    static float FixedDelta();
    static void SetFixedDelta(float step);  // no physics steps run at 0
    // How far this frame is between the last physics step and the next, from 0 to 1.
    static float FixedStepProgress();

    // While frozen, scaled and unscaled time both stand still; only the two readings below go on.
    static void SetFrozen(bool isFrozen);
    static bool IsFrozen();
    static float RealDelta();
    static double RealNow();

    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    // For the frame loop. A stall counts as a third of a second at most.
    static void BeginFrame(float realDelta);
    static bool BeginFixedStep();  // false when none is due
    static void EndFixedStep();
};

}  // namespace engine
