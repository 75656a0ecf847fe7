#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "bake/sounds/signal.h"

namespace bake {

enum class Pass { Low, Band, High };

// A two-pole resonant filter that stays stable while its cutoff moves.
class Filter {
public:
    explicit Filter(Pass pass) : pass(pass) {}

    // A resonance of 0.7 gives no peak at the cutoff.
    void Tune(float hertz, float resonance) {
        slope = std::tan(std::numbers::pi_v<float> * std::min(hertz / SAMPLE_RATE, 0.47f));
        damping = 1.0f / resonance;
        scale = 1.0f / (1.0f + slope * (slope + damping));
    }

    float Next(float input) {
        const float high = (input - (damping + slope) * bandState - lowState) * scale;
        const float band = slope * high + bandState;
        const float low = slope * band + lowState;
        bandState = band + slope * high;
        lowState = low + slope * band;
        if (pass == Pass::Band) return band;
        return pass == Pass::Low ? low : high;
    }

private:
    Pass pass;
    float slope = 0.0f;
    float damping = 1.0f;
    float scale = 1.0f;
    float bandState = 0.0f;
    float lowState = 0.0f;
};

}  // namespace bake
