#pragma once

#include "core/audio/audio_unit.h"
#include "core/evolution/evolution_state.h"
#include "core/game.h"
#include "core/singletons/data_asset_singleton.h"

namespace game {

struct MixerGroupInfo {
    Handle<AudioMixerGroup> audioMixerGroup;
    std::string volumeExposedParametr;  // the mixer's named volume for the group

    RECORD(audioMixerGroup, volumeExposedParametr);
};

// Every named sound of the game, and the mixer groups that they play through.
class AudioSettings : public DataAssetSingleton<AudioSettings> {
public:
    void SetVolume(InGameAudioType channel, float decibels) const;
    void Validate(Faults& faults) const override;

    std::map<InGameAudioType, MixerGroupInfo> audioTypeToMixerGroup;
    AudioAnimationInfos defaultAudioAnimationInfo;
    ConstantSounds constantSoundToAudioUnits;
    std::map<UiSoundType, AudioUnit> uiSoundToAudionUnits;
    std::map<EvolutionState, StageSounds> stageToAudioUnits;  // a stage without a set is silent throughout

private:
    void OnLoaded() override;

    StageSounds sharedStageAudioUnits;  // copied into every stage's set that lacks them

    AUTHORED(AudioSettings, Asset, audioTypeToMixerGroup, defaultAudioAnimationInfo, constantSoundToAudioUnits,
             uiSoundToAudionUnits, stageToAudioUnits, sharedStageAudioUnits);
};

}  // namespace game
