#include "bake/sounds/oscillator.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace bake {
namespace {

float FractionOf(float turns) {
    const float fraction = turns - static_cast<float>(static_cast<int>(turns));
    return fraction < 0.0f ? fraction + 1.0f : fraction;
}

float TriangleOfTurns(float turns) {
    return 1.0f - 4.0f * std::abs(FractionOf(turns + 0.25f) - 0.5f);
}

// A saw whose jump is rounded off over one sample on each side, which keeps its overtones from folding back.
float SmoothSaw(float phase, float step) {
    const float after = std::max(1.0f - phase / step, 0.0f);
    const float before = std::max(1.0f - (1.0f - phase) / step, 0.0f);
    return 2.0f * phase - 1.0f + after * after - before * before;
}

}  // namespace

float SineOfTurns(float turns) {
    const float x = TriangleOfTurns(turns);
    const float square = x * x;
    return x * (1.5707910f + square * (-0.6458928f + square * (0.0794343f - square * 0.0043331f)));
}

Oscillator::Oscillator(Wave wave, float hertz, std::uint32_t seed) : wave(wave), noise(seed) {
    if (wave == Wave::String) Pluck(hertz);
    if (wave == Wave::Saw) phase = FractionOf(noise.Next());
}

float Oscillator::Next(float hertz, float bend) {
    const float step = hertz / SAMPLE_RATE;
    phase = FractionOf(phase + step);
    switch (wave) {
        case Wave::Sine: return SineOfTurns(phase + bend);
        case Wave::Triangle: return TriangleOfTurns(phase + bend);
        case Wave::Saw: return SmoothSaw(phase, step);
        case Wave::Square: return 0.7f * (SmoothSaw(phase, step) - SmoothSaw(FractionOf(phase + 0.5f), step));
        case Wave::Noise: return noise.Next();
        case Wave::String: return NextOfString();
    }
    return 0.0f;
}

// The wave goes round a delay line, losing its overtones on the way. Of its period, half a sample is spent in the
// damping and the remaining fraction in an all-pass filter, which keeps high notes in tune.
void Oscillator::Pluck(float hertz) {
    constexpr float PICK_POINT = 0.18f;
    constexpr float ROUGHNESS = 0.12f;
    const float period = SAMPLE_RATE / std::clamp(hertz, 20.0f, 6000.0f) - 0.5f;
    const float whole = std::floor(period - 0.2f);
    tuning = (1.0f - (period - whole)) / (1.0f + (period - whole));

    string.resize(static_cast<std::size_t>(whole));
    for (std::size_t i = 0; i < string.size(); ++i) {
        const float along = static_cast<float>(i) / whole;
        const float pulled = std::min(along / PICK_POINT, (1.0f - along) / (1.0f - PICK_POINT));
        string[i] = 1.2f * pulled + (along < PICK_POINT ? 0.6f : 0.0f) + ROUGHNESS * noise.Next();
    }
    const float mean = std::accumulate(string.begin(), string.end(), 0.0f) / whole;
    for (float& sample : string) sample -= mean;
}

float Oscillator::NextOfString() {
    const float picked = string[stringPosition];
    const float damped = 0.5f * (picked + lastPicked);
    const float tuned = tuning * damped + tuningState;
    tuningState = damped - tuning * tuned;
    lastPicked = picked;
    string[stringPosition] = tuned;
    if (++stringPosition == string.size()) stringPosition = 0;
    return picked;
}

}  // namespace bake
