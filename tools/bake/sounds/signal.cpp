/*
 * Holds the sample arithmetic that the synthesis shares, from mixing and measuring to the bytes of
 * a WAV file. Samples may pass full scale while they are being mixed; the limiter rounds them off
 * and the encoder clamps what is left. Nothing is remembered between calls.
 */
#include "bake/sounds/signal.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace bake {
namespace {

constexpr float LIMITER_KNEE = 0.65f;
constexpr float LIMITER_ROOM = 0.25f;

void AddScaled(float* target, const float* source, std::size_t count, float gain) {
    for (std::size_t i = 0; i < count; ++i) target[i] += source[i] * gain;
}

void AppendLittleEndian(std::string& bytes, std::size_t value, int width) {
    for (int i = 0; i < width; ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
}

std::string WaveHeader(std::size_t channels, std::size_t dataBytes) {
    constexpr int PCM_FORMAT = 1;
    std::string bytes = "RIFF";
    // The 36 bytes are what follows this field before the samples: 8 for the two tags, 4 + 16 for
    // the format and 8 for the data tag and size.
    AppendLittleEndian(bytes, 36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, 16, 4);
    AppendLittleEndian(bytes, PCM_FORMAT, 2);
    AppendLittleEndian(bytes, channels, 2);
    AppendLittleEndian(bytes, SAMPLE_RATE, 4);
    AppendLittleEndian(bytes, SAMPLE_RATE * channels * 2, 4);
    AppendLittleEndian(bytes, channels * 2, 2);
    AppendLittleEndian(bytes, 16, 2);
    bytes += "data";
    AppendLittleEndian(bytes, dataBytes, 4);
    return bytes;
}

}  // namespace

std::size_t SampleCount(float seconds) {
    // Negative times are raised to zero first, because converting a negative float to an unsigned
    // type is undefined.
    return static_cast<std::size_t>(std::max(seconds, 0.0f) * SAMPLE_RATE);
}

float GainOfDecibels(float decibels) {
    return std::pow(10.0f, decibels / 20.0f);
}

void MixInto(Signal& target, const Signal& source, std::size_t start, float gain) {
    target.resize(std::max(target.size(), start + source.size()));
    AddScaled(target.data() + start, source.data(), source.size(), gain);
}

void MixIntoLoop(Signal& loop, const Signal& source, std::size_t start, float gain) {
    for (std::size_t done = 0; done < source.size();) {
        // A loop of 10 samples with a source of 5 at 8 takes 2 samples at 8 and 3 at 0. A source
        // longer than the loop goes round again. The loop must not be empty, or the remainder
        // divides by zero.
        const std::size_t at = (start + done) % loop.size();
        const std::size_t count = std::min(source.size() - done, loop.size() - at);
        AddScaled(loop.data() + at, source.data() + done, count, gain);
        done += count;
    }
}

double Energy(std::span<const float> signal) {
    double sum = 0.0;
    for (const float sample : signal) sum += sample * sample;
    return sum;
}

float Peak(const Signal& signal) {
    float peak = 0.0f;
    for (const float sample : signal) peak = std::max(peak, std::abs(sample));
    return peak;
}

void Amplify(Signal& signal, float gain) {
    for (float& sample : signal) {
        sample *= gain;
        const float excess = std::abs(sample) - LIMITER_KNEE;
        if (excess <= 0.0f) continue;
        // The curve leaves the knee with a slope of 1, so there is no corner, and it levels off at
        // 0.65 + 0.25 = 0.9. A sample of 0.9 comes out at about 0.84.
        sample = std::copysign(LIMITER_KNEE + LIMITER_ROOM * std::tanh(excess / LIMITER_ROOM), sample);
    }
}

void FadeOut(Signal& signal, float seconds) {
    const std::size_t count = std::min(SampleCount(seconds), signal.size());
    for (std::size_t i = 0; i < count; ++i) {
        signal[signal.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(count);
    }
}

std::string EncodeWave(std::span<const Signal> channels) {
    const std::size_t frames = channels.front().size();
    const std::size_t dataBytes = frames * channels.size() * 2;
    std::string bytes = WaveHeader(channels.size(), dataBytes);
    std::size_t at = bytes.size();
    bytes.resize(at + dataBytes);
    for (std::size_t frame = 0; frame < frames; ++frame) {
        for (const Signal& channel : channels) {
            // Clamping comes before the cast, which is undefined for values outside the 16-bit
            // range.
            const auto sample = static_cast<std::int16_t>(std::clamp(channel[frame], -1.0f, 1.0f) * 32767.0f);
            bytes[at++] = static_cast<char>(sample);
            bytes[at++] = static_cast<char>(sample >> 8);
        }
    }
    return bytes;
}

}  // namespace bake
