/*
 * Forwards the application's audio calls to the current SoundOutput. Update advances the sources
 * by real time, and skips them while paused so that their own clocks hold still too.
 */
#include "engine/audio/audio.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/sound_output.h"
#include "engine/time/time.h"

namespace engine {

void Audio::Open(AudioOutput output) {
    SoundOutput::Current().Open(output);
}

void Audio::SetPaused(bool paused) {
    SoundOutput::Current().SetPaused(paused);
}

bool Audio::IsPaused() {
    return SoundOutput::Current().IsPaused();
}

std::vector<float> Audio::Capture(float seconds) {
    return SoundOutput::Current().Capture(seconds);
}

void Audio::Update() {
    if (!IsPaused()) AudioSource::AdvanceAll(Time::RealDelta());
}

}  // namespace engine
