#pragma once

#include <vector>

#include "engine/data/values.h"
#include "engine/math/curve.h"

namespace engine {

// How one number changes during a clip: keys, a wave, or their sum. See docs/engine/animation.md for its forms.
class Motion {
public:
    // `progress` runs from 0 to 1 over the clip, which lasts `length` seconds.
    float Evaluate(float progress, float length) const;
    // The value of the last key that has been reached, without easing towards the next.
    float Stepped(float progress, float length) const;

    friend void ReadValue(Motion& motion, const Reader& reader);
    friend void WriteValue(const Motion& motion, const Writer& writer);

private:
    void ReadKeys(const Reader& reader);

    Curve keys;
    bool areKeysInSeconds = false;  // otherwise they are spread evenly over the clip
    float base = 0.f;
    float wave = 0.f;  // amplitude of a sine
    float hop = 0.f;   // height of arches that never go below zero
    float ramp = 0.f;  // what is added at an even rate from start to end
    float cycles = 1.f;
    float phase = 0.f;  // in cycles; a positive one lags
};

}  // namespace engine
