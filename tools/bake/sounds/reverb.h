#pragma once

#include <array>

#include "bake/sounds/signal.h"

namespace bake {

// A soft room: eight delay lines that feed each other, with the highs dying first.
class Reverb {
public:
    // `seconds` is the time in which the tail falls by 60 dB.
    explicit Reverb(float seconds);

    // The left and right reflections, without the input itself.
    std::array<float, 2> Next(float input);

private:
    struct Line {
        Signal samples;
        std::size_t position = 0;
        float feedback = 0.0f;
        float dulled = 0.0f;

        float Oldest() const { return samples[position]; }
        void Push(float sample);
    };

    float Diffuse(float input);

    std::array<Line, 3> diffusers;
    std::array<Line, 8> lines;
    float rumble = 0.0f;
};

}  // namespace bake
