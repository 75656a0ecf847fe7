#pragma once

#include "core/audio/audio_unit.h"
#include "core/game.h"

namespace engine {
class AudioSource;
}

namespace game {

class AudioPlayer;

// One pooled voice of the AudioPlayer. It owns its delay and its fades, so they end with its sound, and it returns to
// the pool by itself, once. It is enabled only while it watches for the end of a sound.
class AudioSourceController : public Component {
public:
    static constexpr float DELAY_BEFORE_CHECK_PLAY_STATE = 0.2f;  // seconds

    void SetAudioSource(AudioSource& source);
    const AudioClip* GetAudioClip() const;
    float Volume() const;
    void SetVolume(float volume);

    const AudioUnit& GetAudioUnit() const { return audioUnit; }
    void SetAudioUnit(const AudioUnit& unit);
    AudioId PlaingId() const { return plaingId; }

    // Plays its unit under the id, after the unit's delay.
    void Begin(AudioId id, const AnimationInfo& fadeIn);
    void Play();
    // A sound that still waits for its delay is never heard.
    void FadeOut(const AnimationInfo& fade);
    void Stop();

private:
    void OnUpdate() override;
    void FadeIn(const AnimationInfo& fade);
    Tween TweenVolume(float target, const AnimationInfo& fade);

    Handle<AudioSource> audioSource;
    AudioUnit audioUnit;         // a copy, as the sound may outlive whoever asked for it
    AudioId plaingId = nullptr;  // none while idle
    float currentTime = 0.f;

    AUTHORED(AudioSourceController, Component, audioSource);
};

}  // namespace game
