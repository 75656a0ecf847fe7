/*
 * Starts, stops and advances sources, and keeps a shared list of those that are playing. Play puts
 * a source on the list, and AdvanceAll drops the finished ones and steps the rest. Stop only
 * clears the flag and leaves the list alone, so a source can end itself while the list is being
 * walked.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/sound_output.h"

namespace engine {
namespace {

constexpr float LOWEST_PITCH = 0.05f;
constexpr float HIGHEST_PITCH = 4.0f;

Global<std::vector<Handle<AudioSource>>> playingSources;

// Written so that a value which is not a number comes out as the lower limit.
SoundOutput::Levels LevelsOfSource(const AudioSource& source) {
    const float volume = std::min(std::max(0.0f, source.Volume()), 1.0f);
    const float pitch = std::min(std::max(LOWEST_PITCH, source.Pitch()), HIGHEST_PITCH);
    return {source.Group() ? volume * source.Group()->Gain() : volume, pitch, source.IsLooping()};
}

}  // namespace

REGISTER(AudioSource);

void AudioSource::Play() {
    Stop();
    if (!clip || !IsActiveAndEnabled()) return;
    isPlaying = true;
    position = 0.0f;
    voice = SoundOutput::Current().Start(clip->Wave(), LevelsOfSource(*this));
    // A source that stopped and restarted since the last AdvanceAll is still listed; a second
    // entry would advance it twice a frame.
    if (std::ranges::count(*playingSources, Handle(this)) == 0) playingSources->push_back(this);
}

void AudioSource::Stop() {
    SoundOutput::Current().Stop(std::exchange(voice, 0));
    isPlaying = false;
}

void AudioSource::SetClip(Handle<AudioClip> value) {
    if (value != clip) Stop();
    clip = value;
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::AdvanceAll(float seconds) {
    std::erase_if(*playingSources, [](Handle<AudioSource> source) { return !source || !source->isPlaying; });
    for (const Handle<AudioSource> source : *playingSources) source->Advance(seconds);
}

void AudioSource::Advance(float seconds) {
    SoundOutput& output = SoundOutput::Current();
    const SoundOutput::Levels levels = LevelsOfSource(*this);
    output.Adjust(voice, levels);

    position += seconds * levels.pitch;
    if (loop && clip->Length() > 0.0f) position = std::fmod(position, clip->Length());
    // A voice ends when the output says so. Unheard, the clock decides: 2 seconds at pitch 2 end
    // after 1.
    const bool hasEnded = voice != 0 ? !output.IsSounding(voice) : position >= clip->Length();
    if (hasEnded) Stop();
}

}  // namespace engine
