/*
 * Advances the game's clocks once a frame and hands out fixed steps from the time that has built
 * up. BeginFrame comes first; then BeginFixedStep is called until it gives false, with
 * EndFixedStep after each step. In between, Delta gives the fixed step, so the same code can run
 * in either kind of update.
 */
#include "engine/time/time.h"

#include "engine/math/math.h"
#include "engine/object/global.h"

namespace engine {

namespace {

constexpr float LONGEST_FRAME = 1.f / 3.f;
constexpr int MOST_FIXED_STEPS = 20;  // in one frame, whatever the scale and the step
constexpr float SMOOTHING = 0.2f;

struct TimeState {
    int64_t frame = 0;
    float realDelta = 0.f;
    float unscaledDelta = 0.f;
    float delta = 0.f;
    float smoothDelta = 0.f;
    double realNow = 0.0;
    double now = 0.0;

    float scale = 1.f;
    bool isFrozen = false;
    int targetFrameRate = 60;

    float fixedDelta = 0.02f;
    float unspent = 0.f;
    bool isInFixedStep = false;
};

Global<TimeState> timeState;

}  // namespace

float Time::Delta() {
    return timeState->isInFixedStep ? timeState->fixedDelta : timeState->delta;
}
float Time::UnscaledDelta() {
    return timeState->unscaledDelta;
}
float Time::SmoothDelta() {
    return timeState->smoothDelta;
}
float Time::Now() {
    return static_cast<float>(timeState->now);
}
int64_t Time::Frame() {
    return timeState->frame;
}
float Time::Scale() {
    return timeState->scale;
}
void Time::SetScale(float scale) {
    timeState->scale = std::isfinite(scale) ? Clamp(scale, 0.f, 100.f) : 1.f;
}
float Time::FixedDelta() {
    return timeState->fixedDelta;
}
void Time::SetFixedDelta(float step) {
    // Not-a-number fails the comparison too and gives 0, which turns fixed steps off.
    timeState->fixedDelta = step > 0.f ? step : 0.f;
}
float Time::FixedStepProgress() {
    return InverseLerp(0.f, timeState->fixedDelta, timeState->unspent);
}
void Time::SetFrozen(bool isFrozen) {
    timeState->isFrozen = isFrozen;
}
bool Time::IsFrozen() {
    return timeState->isFrozen;
}
float Time::RealDelta() {
    return timeState->realDelta;
}
double Time::RealNow() {
    return timeState->realNow;
}
int Time::TargetFrameRate() {
    return timeState->targetFrameRate;
}
void Time::SetTargetFrameRate(int framesPerSecond) {
    timeState->targetFrameRate = framesPerSecond;
}

void Time::BeginFrame(float realDelta) {
    TimeState& time = *timeState;
    ++time.frame;
    // Takes the uncut time: a 2 s stall moves realNow by 2 s but the game by a third of a second
    // before scaling.
    time.realNow += realDelta;
    time.realDelta = Clamp(realDelta, 0.f, LONGEST_FRAME);
    time.unscaledDelta = time.isFrozen ? 0.f : time.realDelta;
    time.delta = time.unscaledDelta * time.scale;
    time.now += time.delta;
    const bool isSteady = time.smoothDelta > 0.f && time.delta > 0.f;
    // From 0.010 a frame of 0.020 gives 0.012. After a zero on either side the delta is taken as
    // it is.
    time.smoothDelta = isSteady ? Lerp(time.smoothDelta, time.delta, SMOOTHING) : time.delta;
    // Capped at 20 steps, 0.4 s at a step of 0.02, so a long or fast frame drops time rather than
    // pile up steps.
    time.unspent = std::min(time.unspent + time.delta, time.fixedDelta * MOST_FIXED_STEPS);
}

bool Time::BeginFixedStep() {
    TimeState& time = *timeState;
    // 0.05 s at a step of 0.02 gives two steps and keeps 0.01, a FixedStepProgress of one half.
    time.isInFixedStep = time.fixedDelta > 0.f && time.unspent >= time.fixedDelta;
    if (time.isInFixedStep) time.unspent -= time.fixedDelta;
    return time.isInFixedStep;
}

void Time::EndFixedStep() {
    timeState->isInFixedStep = false;
}

}  // namespace engine
