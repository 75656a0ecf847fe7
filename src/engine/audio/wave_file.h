#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace engine {

// Where the samples of a 16-bit mono or stereo WAV file are.
struct WaveFile {
    std::filesystem::path path;
    int channels = 1;
    int sampleRate = 1;
    std::uintmax_t dataOffset = 0;
    std::uintmax_t frames = 0;

    // Reads the header. Gives none for a file that is missing, cut short or of another kind.
    static std::optional<WaveFile> Open(const std::filesystem::path& path);

    float Seconds() const { return static_cast<float>(frames) / static_cast<float>(sampleRate); }
    // Interleaved. What can no longer be read is silence.
    std::vector<std::int16_t> ReadSamples() const;
};

}  // namespace engine
