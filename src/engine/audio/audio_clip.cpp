/*
 * Opens a clip's baked WAV file and lets the sound output forget it on request. A file that is
 * absent or cannot be opened is reported and fails the load, leaving the wave as it was.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/sound_output.h"

namespace engine {

REGISTER(AudioClip);

void AudioClip::Unload() {
    SoundOutput::Current().Forget(wave);
}

bool AudioClip::Load(const ResourceFile& file) {
    const std::filesystem::path* baked = file.File(".wav");
    const std::optional<WaveFile> opened = baked ? WaveFile::Open(*baked) : std::nullopt;
    if (!opened) {
        file.Fault(baked ? "is not a 16-bit mono or stereo WAV file" : "has not been baked");
        return false;
    }
    wave = *opened;
    return true;
}

}  // namespace engine
