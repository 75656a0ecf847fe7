/*
 * Carries one sound from start to end on an engine source. Begin waits out the delay, FadeIn
 * starts the source and raises its volume, and either FadeOut or the check in OnUpdate leads to
 * Stop. SetAudioUnit has to come before Begin, which reads the delay from the copied unit.
 */
#include "core/audio/audio_source_controller.h"

#include "core/audio/audio_player.h"
#include "engine/audio/audio_source.h"
#include "engine/tween/tweens.h"

namespace game {

REGISTER(AudioSourceController);

void AudioSourceController::SetAudioSource(AudioSource& source) {
    audioSource = source;
}

const AudioClip* AudioSourceController::GetAudioClip() const {
    return audioSource->Clip();
}

float AudioSourceController::Volume() const {
    return audioSource->Volume();
}

void AudioSourceController::SetVolume(float volume) {
    audioSource->SetVolume(volume);
}

void AudioSourceController::SetAudioUnit(const AudioUnit& unit) {
    audioUnit = unit;
    const AudioInfo& info = unit.audioInfo;
    audioSource->SetClip(unit.clip);
    audioSource->SetVolume(info.minVolume);
    audioSource->SetLooping(info.loop);
    audioSource->SetPitch(info.isRandomPitch ? info.randomPitchValue.RandomValue() : info.pitch);
    audioSource->SetGroup(unit.audioMixerGroup);
}

void AudioSourceController::Begin(AudioId id, const AnimationInfo& fadeIn) {
    plaingId = id;
    const float delay = audioUnit.audioInfo.delayToPlaySound;
    if (delay <= 0.f) return FadeIn(fadeIn);
    Tweens::After(this, delay, [this, fadeIn] { FadeIn(fadeIn); });
}

void AudioSourceController::FadeIn(const AnimationInfo& fade) {
    Play();
    if (fade.duration <= 0.f) return SetVolume(audioUnit.audioInfo.maxVolume);
    TweenVolume(audioUnit.audioInfo.maxVolume, fade);
}

void AudioSourceController::FadeOut(const AnimationInfo& fade) {
    // A fade-in that is still running would pull the volume up against this fade.
    Tweens::Kill(this);
    TweenVolume(0.f, fade).OnComplete([this] { Stop(); });
}

Tween AudioSourceController::TweenVolume(float target, const AnimationInfo& fade) {
    // The fade starts from the volume at the time of the call, so cutting a fade-in short makes no
    // jump: from 0.4 to 0, a progress of 0.5 gives 0.2.
    const auto apply = [this, start = Volume(), target](float progress) { SetVolume(Lerp(start, target, progress)); };
    return fade.Setup(Tweens::Value(this, 0.f, 1.f, fade.duration, apply), this);
}

void AudioSourceController::Play() {
    audioSource->Play();
    currentTime = 0.f;
    SetEnabled(true);
}

void AudioSourceController::OnUpdate() {
    currentTime += Time::Delta();
    // The wait keeps a source that does not report playing right after its start from being taken
    // for finished.
    if (currentTime > DELAY_BEFORE_CHECK_PLAY_STATE && !audioSource->IsPlaying()) Stop();
}

void AudioSourceController::Stop() {
    // The id doubles as the busy mark: a second Stop would put the voice into the pool twice.
    if (!plaingId) return;
    Tweens::Kill(this);
    SetEnabled(false);
    audioSource->Stop();
    audioSource->SetClip(nullptr);
    // The player finds the list to clean up by PlaingId, so the id is cleared only afterwards.
    AudioPlayer::Instance()->StopPlayingAudioSourceController(*this);
    plaingId = nullptr;
}

}  // namespace game
