/*
 * Collects the samples of all families in one list and stages a single one. Stage keeps a fixed
 * order: start, prepare, boot, one second of frames, open, then the sample's own wait.
 */
#include "harness/gallery/window_sample.h"

#include "engine/loop/application.h"
#include "harness/drive/frame_meter.h"

namespace harness {

namespace {

// Filled while statics are initialised, so it is made on first use.
std::vector<WindowSample>& RegisteredSamples() {
    static std::vector<WindowSample> samples;
    return samples;
}

}  // namespace

WindowSamples::WindowSamples(std::initializer_list<WindowSample> samples) {
    RegisteredSamples().insert(RegisteredSamples().end(), samples);
}

std::vector<WindowSample> WindowSample::All() {
    std::vector<WindowSample> samples = RegisteredSamples();
    // The order in which different files' statics are initialised is not fixed, so sorting is what
    // makes the order repeatable.
    std::ranges::sort(samples, {}, &WindowSample::name);
    return samples;
}

void WindowSample::Stage(Vector2Int screenSize) const {
    Application::Start({.screenSize = screenSize});
    if (prepare) Guarded(prepare);
    Application::Boot(scene);
    FrameMeter frames;
    frames.StepSeconds(1.f);
    if (open) Guarded(open);
    frames.StepSeconds(seconds);
}

}  // namespace harness
