/*
 * A requester that moves a mixer level in place of playing a clip. Play() and Stop() both go
 * through FadeTo(), and oldVolume carries the level from one to the other.
 */
#pragma once

#include "core/audio/requesters/base_audio_requester.h"

namespace engine {
class AudioMixer;
}

namespace game {

// Fades the master volume to a level, and back.
class AudioChanger : public BaseAudioRequester {
public:
    static constexpr std::string_view MASTER_MIXER_VOLUME = "MasterGlobalVolume";

    void Play() override;
    void Stop() override;

private:
    void OnStart() override;
    void OnDestroy() override;
    Tween FadeTo(float decibels);

    Handle<AudioMixer> mixer;
    float globalVolume = 0.f;  // dB
    AnimationInfo changeAnimationAudio;
    bool playOnAwake = false;
    bool playOnDestroy = false;

    // Filled by Play(); a Stop() without one fades to 0 dB.
    float oldVolume = 0.f;

    AUTHORED(AudioChanger, BaseAudioRequester, mixer, globalVolume, changeAnimationAudio, playOnAwake, playOnDestroy);
};

}  // namespace game
