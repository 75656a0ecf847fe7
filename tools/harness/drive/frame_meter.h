#pragma once

#include <vector>

#include "core/game.h"

namespace harness {

using namespace game;

// Runs frames of virtual time and keeps their figures.
class FrameMeter {
public:
    static constexpr float FRAME_SECONDS = 1.f / 60.f;

    static inline Event<> OnFrameEnded;

    void Step(int frames = 1);
    void StepSeconds(float seconds) { Step(RoundToInt(seconds / FRAME_SECONDS)); }
    // {"frames", "cpuMs": {"p50", "p99", "max"}, "drawCalls", "triangles", "objects", "errors"} since the last call.
    Json TakeStats();

private:
    std::vector<float> cpuMilliseconds;
    int mostDrawCalls = 0;
    int mostTriangles = 0;
    int errorsBefore = Log::ErrorCount();
};

}  // namespace harness
