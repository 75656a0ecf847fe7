/*
 * Finds the samples of a WAV file by walking its chunks, and reads them only on demand. Open keeps
 * the format and the position of the data; ReadSamples opens the file again and copies the bytes
 * straight into 16-bit integers, which works only on a little-endian machine.
 */
#include "engine/audio/wave_file.h"

#include <bit>
#include <fstream>
#include <string_view>

namespace engine {
namespace {

static_assert(std::endian::native == std::endian::little, "WAV files are read in place");

struct WaveChunk {
    char name[4];
    std::uint32_t size;

    bool Is(std::string_view other) const { return std::string_view(name, sizeof name) == other; }
};

// ReadWaveBlock copies file bytes over this struct, so the order and widths of the fields must
// stay: 16 bytes, no padding.
struct WaveFormat {
    std::uint16_t encoding;
    std::uint16_t channels;
    std::uint32_t sampleRate;
    std::uint32_t bytesPerSecond;
    std::uint16_t bytesPerFrame;
    std::uint16_t bitsPerSample;

    bool IsPlayable() const {
        const bool isPlain16Bit = encoding == 1 && bitsPerSample == 16;
        return isPlain16Bit && (channels == 1 || channels == 2) && sampleRate >= 4000 && sampleRate <= 192000;
    }
};

template <class Block>
bool ReadWaveBlock(std::istream& file, Block& block) {
    return static_cast<bool>(file.read(reinterpret_cast<char*>(&block), sizeof block));
}

}  // namespace

std::optional<WaveFile> WaveFile::Open(const std::filesystem::path& path) {
    constexpr std::streamoff FIRST_CHUNK = 12;
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    const std::streamoff fileSize = file.tellg();
    WaveChunk chunk{};
    if (!ReadWaveBlock(file.seekg(0), chunk) || !chunk.Is("RIFF")) return std::nullopt;

    WaveFormat format{};
    for (std::streamoff next = FIRST_CHUNK; ReadWaveBlock(file.seekg(next), chunk);) {
        const std::streamoff start = file.tellg();
        // A chunk that claims more than the file has left ends the search, so `frames` counts only
        // bytes that were there.
        if (chunk.size > fileSize - start) break;
        if (chunk.Is("fmt ")) ReadWaveBlock(file, format);
        // While no format has been read its zeros are not playable, so a data chunk that comes
        // first is passed over.
        if (chunk.Is("data") && format.IsPlayable()) {
            return WaveFile{path, format.channels, static_cast<int>(format.sampleRate),
                            static_cast<std::uintmax_t>(start), chunk.size / (2u * format.channels)};
        }
        // Chunks are padded to an even length: 5 bytes from 20 on put the next header at 26.
        next = start + chunk.size + chunk.size % 2;
    }
    return std::nullopt;
}

std::vector<std::int16_t> WaveFile::ReadSamples() const {
    std::vector<std::int16_t> samples(frames * channels);
    std::ifstream file(path, std::ios::binary);
    file.seekg(static_cast<std::streamoff>(dataOffset));
    file.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * 2));
    return samples;
}

}  // namespace engine
