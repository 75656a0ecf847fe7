#pragma once

#include <vector>

namespace engine {

enum class AudioOutput {
    None,      // Nothing is mixed. Sources still play and end, by the frame clock.
    Device,    // The default sound device, or None when the machine has none.
    Loopback,  // Mixed into memory on request: see Audio::Capture.
};

// The sound output that every AudioSource plays through.
class Audio {
public:
    static constexpr int CAPTURE_RATE = 44100;  // frames a second

    // The output is None until this is called. Call it before anything plays.
    static void Open(AudioOutput output);

    // Holds every source where it is, as when the application is in the background.
    static void SetPaused(bool paused);
    static bool IsPaused();

    // Mixes the next `seconds` of the Loopback output, as interleaved stereo in [-1, 1].
    static std::vector<float> Capture(float seconds);

    // The frame loop's step: ends finished sources and applies the mixer's volumes.
    static void Update();
};

}  // namespace engine
