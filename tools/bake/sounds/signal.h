#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace bake {

constexpr int SAMPLE_RATE = 32000;

// One channel of sound, with full scale at 1.
using Signal = std::vector<float>;

std::size_t SampleCount(float seconds);
float GainOfDecibels(float decibels);

// Adds `source` to `target` from sample `start` on, lengthening the target as needed.
void MixInto(Signal& target, const Signal& source, std::size_t start, float gain);
// The same for a loop: what runs past its end is heard at its beginning.
void MixIntoLoop(Signal& loop, const Signal& source, std::size_t start, float gain);

// The sum of the squared samples.
double Energy(std::span<const float> signal);
float Peak(const Signal& signal);
// Scales the signal and rounds off its peaks, so that it stays below full scale without clipping.
void Amplify(Signal& signal, float gain);
// Brings the last `seconds` down to silence.
void FadeOut(Signal& signal, float seconds);

// The bytes of a 16-bit WAV file. The channels are equally long.
std::string EncodeWave(std::span<const Signal> channels);

}  // namespace bake
