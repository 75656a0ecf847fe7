#pragma once

#include <cstdint>

#include "bake/sounds/signal.h"

namespace bake {

enum class Wave { Sine, Triangle, Saw, Square, Noise, String };

// A repeatable stream of numbers in [-1, 1).
class WhiteNoise {
public:
    explicit WhiteNoise(std::uint32_t seed) : state(seed * 2654435761u + 1u) {}

    float Next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / 8388608.0f - 1.0f;
    }

private:
    std::uint32_t state;
};

// The sine of an angle given in whole turns, good to about -90 dB.
float SineOfTurns(float turns);

// One raw wave, sample by sample. A String is plucked once and stays at the pitch that it was made with.
class Oscillator {
public:
    Oscillator(Wave wave, float hertz, std::uint32_t seed);

    // `bend` shifts the phase of a Sine or a Triangle, in turns.
    float Next(float hertz, float bend);

private:
    void Pluck(float hertz);
    float NextOfString();

    Wave wave;
    WhiteNoise noise;
    float phase = 0.0f;

    Signal string;
    std::size_t stringPosition = 0;
    float lastPicked = 0.0f;
    float tuning = 0.0f;
    float tuningState = 0.0f;
};

}  // namespace bake
