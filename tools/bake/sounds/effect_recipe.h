#pragma once

#include "bake/sounds/notation.h"
#include "bake/sounds/tone.h"

namespace bake {

// A sound effect: raw tones, and short phrases on instruments.
struct EffectRecipe {
    struct Phrase {
        Instrument instrument;
        WrittenLine melody;  // in C major
        int octave = 5;
        float start = 0.0f;  // seconds
        float bar = 0.5f;    // seconds
        float gain = 1.0f;
    };

    std::vector<Tone> tones;
    std::vector<Phrase> phrases;
    float reverb = 0.08f;
    float loudness = -15.0f;  // dB below full scale, of the loudest tenth of a second
};

// One channel that begins and ends in silence. Throws std::runtime_error for a silent recipe.
Signal PlayEffect(const EffectRecipe& recipe);

}  // namespace bake
