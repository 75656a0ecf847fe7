#pragma once

#include <cstdint>
#include <vector>

#include "bake/sounds/filter.h"
#include "bake/sounds/oscillator.h"

namespace bake {

// A wave under an envelope and a filter: the layer that instruments and effects are built from. Times are in seconds.
struct Tone {
    struct Wobble {
        float rate = 0.0f;  // Hz; for `overtones`, a multiple of the pitch
        float depth = 0.0f;
    };

    Wave wave = Wave::Sine;
    std::vector<float> pitch = {1.0f};  // multiples of the note played, or Hz without one; passed through in `glide`
    float glide = 0.1f;
    float chorus = 0.0f;  // semitones by which two more voices lie above and below
    Wobble vibrato;       // depth in semitones
    Wobble tremolo;       // depth from 0 to 1
    Wobble overtones;     // phase modulation that fades with the envelope; depth in turns

    float gain = 1.0f;
    float start = 0.0f;
    float attack = 0.003f;
    float decay = 0.2f;    // to fall 60 dB of the way to `sustain`
    float sustain = 0.0f;  // the level while a note is held
    float release = 0.0f;  // after a note is let go; with 0 the tone rings out

    Pass pass = Pass::Low;
    std::vector<float> cutoff;  // Hz, passed through in `glide`; empty for no filter
    float resonance = 0.7f;

    int repeats = 1;
    float every = 0.05f;
    float fade = 1.0f;     // each repeat's gain over that of the one before
    float rise = 1.0f;     // the same for its pitch and cutoff
    float scatter = 0.0f;  // from 0 to 1: how much the repeats vary in time and pitch
};

using Instrument = std::vector<Tone>;

// The note that tones are played at. The default leaves their pitches in Hz.
struct Stroke {
    float hertz = 1.0f;
    float held = 0.0f;  // seconds
    std::uint32_t seed = 1;
};

// The tones together, beginning and ending in silence.
Signal PlayTones(const std::vector<Tone>& tones, const Stroke& stroke);

}  // namespace bake
