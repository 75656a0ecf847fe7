/*
 * Readies a unit for playing by filling in a missing clip and mixer group, and checks its authored
 * values; each step repeats itself for the additional units, however deeply they are nested.
 */
#include "core/audio/audio_unit.h"

#include "core/audio/audio_settings.h"
#include "core/loading/audio_loader.h"
#include "engine/audio/audio_clip.h"

namespace game {

void AudioUnit::LoadClips() {
    // A clip that is already set wins over the path, so repeated calls load nothing new.
    if (!clip && !clipPath.empty()) clip = AudioLoader::LoadObject<AudioClip>(clipPath);
    for (AudioUnit& additional : additionalClipsToPlay) additional.LoadClips();
}

void AudioUnit::RouteThrough(const AudioSettings& settings) {
    if (!audioMixerGroup) audioMixerGroup = settings.audioTypeToMixerGroup.at(inGameAudioType).audioMixerGroup;
    for (AudioUnit& additional : additionalClipsToPlay) additional.RouteThrough(settings);
}

void AudioUnit::Validate(Faults& faults) const {
    if (!clipPath.empty()) {
        faults.Require(AudioLoader::LoadObject<AudioClip>(clipPath), Format("there is no sound \"{0}\"", clipPath));
        faults.Require(audioInfo.maxVolume > 0.f, Format("\"{0}\" needs a maxVolume above 0", clipPath));
    }
    for (const AudioUnit& additional : additionalClipsToPlay) additional.Validate(faults);
}

}  // namespace game
