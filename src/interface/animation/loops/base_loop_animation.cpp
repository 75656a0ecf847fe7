/*
 * Drives curve-based loops with a routine that calls the hooks of the derived class: BeginPass
 * once a pass, then Apply with a curve value each frame. Starting and stopping only replace or end
 * that routine.
 */
#include "interface/animation/loops/base_loop_animation.h"

namespace game {

void CurveLoopAnimation::OnStart() {
    if (beginOnStart) StartAnimation();
}

void CurveLoopAnimation::StartAnimation() {
    isAnimationStopped = false;
    // Without this a second start would leave two loops writing to the same element.
    StopAllRoutines();
    StartRoutine(Loop());
}

void CurveLoopAnimation::StopAnimation() {
    isAnimationStopped = true;
    StopAllRoutines();
}

Routine CurveLoopAnimation::Loop() {
    // Held by reference across suspensions, so Timing() must return something that lives as long
    // as the component.
    const AnimationInfo& timing = Timing();
    for (;;) {
        BeginPass();
        if (timing.delay > 0.f) co_await Seconds{timing.delay};
        for (float progress = 0.f; progress < 1.f;) {
            // The last step may pass 1: a duration of 1 with frames of 0.3 ends at 1.2. A zero
            // duration makes a pass of one step.
            progress = timing.duration > 0.f ? progress + Time::Delta() / timing.duration : 1.f;
            Apply(timing.curve.Evaluate(progress));
            // Also awaited after the last step, so a loop with neither delay nor duration still
            // gives up control every pass.
            co_await NextFrame{};
        }
    }
}

}  // namespace game
