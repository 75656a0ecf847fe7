/*
 * Completes the stage sound sets after loading, passes volumes on to the mixer and checks the
 * authored data. Validate asks for an entry for each channel because SetVolume looks it up without
 * a check of its own.
 */
#include "core/audio/audio_settings.h"

#include "core/extensions/lists.h"
#include "engine/audio/audio_mixer.h"

namespace game {

REGISTER(AudioSettings);

void AudioSettings::OnLoaded() {
    // insert leaves existing keys alone, so a stage's own Background wins over the shared one. A
    // stage without a set is not given one.
    for (auto& [stage, sounds] : stageToAudioUnits)
        sounds.insert(sharedStageAudioUnits.begin(), sharedStageAudioUnits.end());
}

void AudioSettings::SetVolume(InGameAudioType channel, float decibels) const {
    // at throws when the channel has no entry.
    const MixerGroupInfo& info = audioTypeToMixerGroup.at(channel);
    info.audioMixerGroup->Mixer()->SetVolume(info.volumeExposedParametr, decibels);
}

void AudioSettings::Validate(Faults& faults) const {
    for (InGameAudioType channel : EnumValues<InGameAudioType>()) {
        const MixerGroupInfo* info = Extensions::ValueOrNone(audioTypeToMixerGroup, channel);
        faults.Require(
            info && info->audioMixerGroup && info->audioMixerGroup->Mixer()->HasVolume(info->volumeExposedParametr),
            Format("the channel {0} needs a mixer group and one of its volumes", EnumName(channel)));
    }
    for (const auto& [type, unit] : constantSoundToAudioUnits) unit.Validate(faults);
    for (const auto& [type, unit] : uiSoundToAudionUnits) unit.Validate(faults);
    for (const auto& [stage, sounds] : stageToAudioUnits) {
        const AudioUnit* background = Extensions::ValueOrNone(sounds, SoundType::Background);
        faults.Require(background && background->audioInfo.loop,
                       Format("{0} needs a looping Background", EnumName(stage)));
        for (const auto& [type, unit] : sounds) unit.Validate(faults);
    }
}

}  // namespace game
