/*
 * Runs frames of a fixed length and records the processor time of each, along with the highest
 * draw call and triangle counts. TakeStats sums the figures up and starts the meter afresh.
 * OnFrameEnded is raised once a frame's figures are in, and being static it is shared by all
 * meters.
 */
#include "harness/drive/frame_meter.h"

#include <ctime>

#include <nlohmann/json.hpp>

#include "engine/loop/application.h"
#include "engine/render/rendering.h"

namespace harness {

namespace {

// Counts only the time this thread spends on the processor, so waiting is left out.
double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

int SceneObjectCount() {
    int count = 0;
    for (const SceneObject* root : Scenes::Roots()) root->ForEachInTree([&count](const SceneObject&) { ++count; });
    return count;
}

}  // namespace

void FrameMeter::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        const double start = ThreadMilliseconds();
        Application::RunFrame(FRAME_SECONDS);
        cpuMilliseconds.push_back(static_cast<float>(ThreadMilliseconds() - start));
        mostDrawCalls = std::max(mostDrawCalls, Rendering::Stats().drawCalls);
        mostTriangles = std::max(mostTriangles, Rendering::Stats().triangles);
        OnFrameEnded.Raise();
    }
}

Json FrameMeter::TakeStats() {
    std::ranges::sort(cpuMilliseconds);
    const auto percentile = [this](size_t percent) {
        if (cpuMilliseconds.empty()) return 0.0;
        // Rounds the rank down: of 200 frames, p99 is index 199 * 99 / 100 = 197.
        return std::round(cpuMilliseconds[(cpuMilliseconds.size() - 1) * percent / 100] * 1000.0) / 1000.0;
    };
    Json stats{{"frames", cpuMilliseconds.size()},
               {"cpuMs", {{"p50", percentile(50)}, {"p99", percentile(99)}, {"max", percentile(100)}}},
               {"drawCalls", mostDrawCalls},
               {"triangles", mostTriangles},
               {"objects", SceneObjectCount()},
               {"errors", Log::ErrorCount() - errorsBefore}};
    *this = FrameMeter();
    // The new meter read the error count again, so "errors" starts from zero.
    return stats;
}

}  // namespace harness
