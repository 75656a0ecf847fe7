#pragma once

#include "core/game.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

enum class GameSoundType { None, ButtonPress };

// A random volume or pitch lies within half its amplitude of the set one.
struct SoundInfo {
    GameSoundType soundType = GameSoundType::None;
    Handle<AudioClip> audioClip;
    bool isSecondChenal = false;
    float delay = 0.f;  // seconds
    bool isLoop = false;
    float volume = 1.f;
    bool isRandomVolume = false;
    float volumeRandomAmplitude = 0.f;
    float pitch = 1.f;
    bool isRandomPitch = false;
    float pitchRandomAmplitude = 0.f;

    RECORD(soundType, audioClip, isSecondChenal, delay, isLoop, volume, isRandomVolume, volumeRandomAmplitude, pitch,
           isRandomPitch, pitchRandomAmplitude);
};

// A plain player with two channels and one for buttons, for scenes that do without the AudioManager.
class SoundManger : public Component {
public:
    // The one created last, or none.
    static SoundManger* Instance() { return instance; }

    void Play(GameSoundType type);
    // The button channel keeps its own clip.
    void PlayButton();
    void Stop(bool isSecondChenal);

    bool isSoundOn = true;

private:
    void OnCreate() override { instance = this; }
    const SoundInfo* FindSound(GameSoundType type) const;
    // Restarts whichever source the field holds when the sound's delay is over.
    void PlayOn(const Handle<AudioSource>& channel, const SoundInfo& sound);

    static inline Handle<SoundManger> instance;

    std::vector<SoundInfo> soundList;  // of two for one type, the later counts
    Handle<AudioSource> audioSource1;
    Handle<AudioSource> audioSource2;
    Handle<AudioSource> audioSourceButton;

    Handle<AudioSource> audioSourceTemp;  // the channel of the last Play()

    AUTHORED(SoundManger, Component, soundList, audioSource1, audioSource2, audioSourceButton);
};

}  // namespace game
