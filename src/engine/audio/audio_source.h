#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/component.h"

namespace engine {

// Plays one clip at a time, equally loud wherever its object is. It runs on real time, whatever the time scale, and
// stops when it is disabled. Without a sound device it still plays, unheard, and ends by the frame clock.
class AudioSource : public Component {
public:
    static constexpr int CALL_ORDER = ENGINE_CALL_ORDER;

    // Starts from the beginning. Does nothing without a clip, or while inactive or disabled.
    void Play();
    void Stop();
    // Also true while all audio is paused.
    bool IsPlaying() const { return isPlaying; }

    Handle<AudioClip> Clip() const { return clip; }
    // Another clip stops the source.
    void SetClip(Handle<AudioClip> value);

    // These take effect by the end of the frame, also on a sound that is playing.
    float Volume() const { return volume; }
    void SetVolume(float value) { volume = value; }  // heard from 0 to 1
    float Pitch() const { return pitch; }
    void SetPitch(float value) { pitch = value; }  // the speed: 2 is an octave up and half as long
    bool IsLooping() const { return loop; }
    void SetLooping(bool value) { loop = value; }
    Handle<AudioMixerGroup> Group() const { return group; }
    void SetGroup(Handle<AudioMixerGroup> value) { group = value; }

private:
    friend class Audio;

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    static void AdvanceAll(float seconds);
    void Advance(float seconds);

    Handle<AudioClip> clip;
    Handle<AudioMixerGroup> group;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool playOnEnable = false;

    bool isPlaying = false;
    float position = 0.0f;  // seconds into the clip, by the frame clock
    unsigned voice = 0;     // of the sound output; 0 while unheard

    AUTHORED(AudioSource, Component, clip, group, volume, pitch, loop, playOnEnable);
};

}  // namespace engine
