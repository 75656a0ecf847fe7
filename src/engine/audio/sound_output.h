#pragma once

#include <filesystem>
#include <map>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/wave_file.h"

namespace engine {

// The audio module's one door to OpenAL. A voice is a sound that is being mixed; 0 is none, and harmless everywhere.
class SoundOutput {
public:
    using Voice = unsigned;

    struct Levels {
        float gain;
        float pitch;
        bool loop;
    };

    static SoundOutput& Current();

    SoundOutput() = default;
    SoundOutput(const SoundOutput&) = delete;
    SoundOutput& operator=(const SoundOutput&) = delete;
    ~SoundOutput() { Close(); }

    void Open(AudioOutput output);
    void SetPaused(bool paused);
    bool IsPaused() const { return isPaused; }
    std::vector<float> Capture(float seconds);

    // Gives 0 when there is no output or no voice left.
    Voice Start(const WaveFile& wave, const Levels& levels);
    void Adjust(Voice voice, const Levels& levels);
    bool IsSounding(Voice voice) const;
    void Stop(Voice voice);
    // Frees the wave's samples once no voice plays them.
    void Forget(const WaveFile& wave);

private:
    struct Samples {
        unsigned buffer = 0;
        int voices = 0;
        bool isWanted = true;
    };

    void Close();
    void FreeUnwanted();

    void* device = nullptr;
    void* context = nullptr;
    bool isLoopback = false;
    bool isPaused = false;
    std::map<std::filesystem::path, Samples> loaded;
};

}  // namespace engine
