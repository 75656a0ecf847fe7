/*
 * Looks up named volumes in a mixer and turns those that a group lists into one gain. SetVolume
 * and GetVolume fail on an unknown name, whereas Gain passes over it and Validate reports it.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/diagnostics/log.h"

namespace engine {
namespace {

// A template, so that a const list gives a const reference while SetVolume can assign through the
// other kind.
template <class Volumes>
auto& RequireMixerVolume(Volumes& volumes, std::string_view name) {
    const auto found = std::ranges::find(volumes, name, &AudioMixer::NamedVolume::name);
    if (found == volumes.end()) Fail(fmt::format("The audio mixer has no volume named \"{}\".", name));
    return found->decibels;
}

}  // namespace

REGISTER(AudioMixer);
REGISTER(AudioMixerGroup);

void AudioMixer::SetVolume(std::string_view name, float decibels) {
    RequireMixerVolume(volumes, name) = decibels;
}

float AudioMixer::GetVolume(std::string_view name) const {
    return RequireMixerVolume(volumes, name);
}

bool AudioMixer::HasVolume(std::string_view name) const {
    return std::ranges::count(volumes, name, &NamedVolume::name) > 0;
}

float AudioMixerGroup::Gain() const {
    float decibels = 0.0f;
    for (const std::string& name : volumes) {
        if (mixer && mixer->HasVolume(name)) decibels += mixer->GetVolume(name);
    }
    // Decibels add where factors multiply: -6 and -14 make -20, a factor of 0.1. A group without
    // volumes gets 1.
    return decibels > AudioMixer::SILENCE ? std::pow(10.0f, decibels / 20.0f) : 0.0f;
}

void AudioMixerGroup::Validate(Faults& faults) const {
    for (const std::string& name : volumes) {
        if (!mixer || !mixer->HasVolume(name)) faults.Add(fmt::format("the mixer has no volume named \"{}\"", name));
    }
}

}  // namespace engine
