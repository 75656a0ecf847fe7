#pragma once

#include "core/game.h"
#include "harness/drive/frame_meter.h"

namespace harness {

// The only way the bot acts. Points are pixels from the lower left, and every gesture lets frames pass.
class Finger {
public:
    explicit Finger(FrameMeter& meter) : frames(meter) {}

    void Tap(Vector2 point);
    void Drag(Vector2 from, Vector2 to);
    // Holds the on-screen stick towards a direction on the ground for one frame.
    void Steer(Vector3 direction);
    void Lift();
    void Wait(float seconds) { frames.StepSeconds(seconds); }

private:
    FrameMeter& frames;
    float secondsIgnored = 0.f;  // for how long the stick has not followed
};

}  // namespace harness
