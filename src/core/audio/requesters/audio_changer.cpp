/*
 * Tweens the mixer's master volume: Play() notes the current level and fades to the set one, and
 * Stop() fades back to the noted level.
 */
#include "core/audio/requesters/audio_changer.h"

#include "engine/audio/audio_mixer.h"
#include "engine/tween/tweens.h"

namespace game {

REGISTER(AudioChanger);

void AudioChanger::Play() {
    oldVolume = mixer->GetVolume(MASTER_MIXER_VOLUME);
    FadeTo(globalVolume);
}

void AudioChanger::Stop() {
    FadeTo(oldVolume);
}

void AudioChanger::OnStart() {
    if (playOnAwake) Play();
}

void AudioChanger::OnDestroy() {
    if (playOnDestroy) FadeTo(globalVolume).OutliveId();
}

Tween AudioChanger::FadeTo(float decibels) {
    // Two fades must not write the same volume at once, so the running one ends first.
    Tweens::Kill(this);
    // Captures the mixer and not the component, so the fade that OnDestroy() starts can run on
    // without it.
    const auto apply = [target = mixer, start = mixer->GetVolume(MASTER_MIXER_VOLUME), decibels](float progress) {
        target->SetVolume(MASTER_MIXER_VOLUME, Lerp(start, decibels, progress));
    };
    return changeAnimationAudio.Setup(Tweens::Value(mixer, 0.f, 1.f, changeAnimationAudio.duration, apply), this);
}

}  // namespace game
