/*
 * Turns a mono input into a left and a right tail, one sample a call. The input loses its lows, is
 * smeared by three short all-pass lines and enters eight feedback lines. The outputs of all eight
 * are read before the first is written, since every new sample mixes them.
 */
#include "bake/sounds/reverb.h"

namespace bake {
namespace {

// Primes, so that the echoes do not pile up on each other.
constexpr std::array<std::size_t, 3> DIFFUSER_LENGTHS = {113, 281, 419};
constexpr std::array<std::size_t, 8> ECHO_LENGTHS = {887, 1063, 1277, 1471, 1693, 1951, 2213, 2549};

// Keeps a dying tail out of the denormal numbers, which are many times slower.
constexpr float NOISE_FLOOR = 1e-12f;

}  // namespace

Reverb::Reverb(float seconds) {
    for (std::size_t i = 0; i < diffusers.size(); ++i) diffusers[i].samples.resize(DIFFUSER_LENGTHS[i]);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        lines[i].samples.resize(ECHO_LENGTHS[i]);
        // The loss per trip grows with the line's length, so all lines decay at one rate: 1277
        // samples at 1.9 seconds give -60 * 1277 / 60800, about -1.26 dB.
        lines[i].feedback = GainOfDecibels(-60.0f * static_cast<float>(ECHO_LENGTHS[i]) / (seconds * SAMPLE_RATE));
    }
}

std::array<float, 2> Reverb::Next(float input) {
    rumble += 0.04f * (input + NOISE_FLOOR - rumble);
    const float diffused = Diffuse(input - rumble + NOISE_FLOOR);

    float sum = 0.0f;
    for (Line& line : lines) {
        line.dulled += 0.6f * (line.Oldest() * line.feedback - line.dulled);
        sum += line.dulled;
    }
    std::array<float, 2> sides{};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const float sign = i % 4 < 2 ? 1.0f : -1.0f;
        sides[i % 2] += 0.3f * lines[i].dulled;
        // The 0.25 is 2 / 8: with it the mixing itself keeps the lines' total energy. Another
        // number of lines needs another factor.
        lines[i].Push(sign * diffused + lines[(i + 3) % lines.size()].dulled - 0.25f * sum);
    }
    return sides;
}

float Reverb::Diffuse(float input) {
    constexpr float SMEAR = 0.62f;
    for (Line& diffuser : diffusers) {
        const float stored = input + SMEAR * diffuser.Oldest();
        input = diffuser.Oldest() - SMEAR * stored;
        diffuser.Push(stored);
    }
    return input;
}

void Reverb::Line::Push(float sample) {
    samples[position] = sample;
    if (++position == samples.size()) position = 0;
}

}  // namespace bake
