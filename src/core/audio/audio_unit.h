#pragma once

#include "core/audio/sound_types.h"
#include "core/game.h"
#include "core/math/min_max_value.h"
#include "interface/animation/animation_info.h"

namespace engine {
class AudioClip;
class AudioMixerGroup;
}  // namespace engine

namespace game {

class AudioSettings;

// Groups the sounds that lock each other out and stop together. It is only ever compared: any address will do.
using AudioId = const void*;

struct AudioAnimationInfos {
    AnimationInfo enableAudioAnimationInfo;   // the fade-in
    AnimationInfo disableAudioAnimationInfo;  // the fade-out

    RECORD(enableAudioAnimationInfo, disableAudioAnimationInfo);
};

// How a sound is played. Times are in seconds.
struct AudioInfo {
    float delayBetweenSameSounds = 0.f;
    float delayToPlaySound = 0.f;
    float pitch = 1.f;
    int priority = 128;
    float minVolume = 0.f;  // where the fade-in starts
    float maxVolume = 0.f;  // and where it ends
    bool isRandomPitch = false;
    MinMaxValue randomPitchValue;
    bool loop = false;
    bool isRewriteSoundAnimationInfo = false;
    AudioAnimationInfos audioAnimationInfo;

    RECORD(delayBetweenSameSounds, delayToPlaySound, pitch, priority, minVolume, maxVolume, isRandomPitch,
           randomPitchValue, loop, isRewriteSoundAnimationInfo, audioAnimationInfo);
};

// One playable sound, with those that start together with it. Authored in short as [clipPath, audioInfo, channel].
struct AudioUnit {
    InGameAudioType inGameAudioType = InGameAudioType::Sound;
    std::string clipPath;
    Handle<AudioClip> clip;  // loaded from the path when it is needed
    std::vector<AudioUnit> additionalClipsToPlay;
    Handle<AudioMixerGroup> audioMixerGroup;  // none takes that of its channel
    AudioInfo audioInfo;

    // Loads the clips that are missing, the additional ones included.
    void LoadClips();
    // Gives it, and each additional one, the mixer group of its channel unless it has another.
    void RouteThrough(const AudioSettings& settings);
    // Refuses a path without a clip, and a sound that could not be heard.
    void Validate(Faults& faults) const;

    RECORD(clipPath, audioInfo, inGameAudioType, clip, additionalClipsToPlay, audioMixerGroup);
};

using StageSounds = std::map<SoundType, AudioUnit>;
using ConstantSounds = std::map<ConstantSoundType, AudioUnit>;

}  // namespace game
