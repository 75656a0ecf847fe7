/*
 * Lends pooled sources to sounds and books each under its id until it ends. PlayAudio takes a
 * source from the front of the pool, and the source later hands itself back to the end. StopAudio
 * removes the id while its sources still fade, so a new sound can start under it beside the old
 * ones. Muting is left to the listeners of the two switch events.
 */
#include "core/audio/audio_player.h"

#include "core/audio/audio_source_controller.h"
#include "core/extensions/lists.h"
#include "engine/audio/audio_source.h"

namespace game {

REGISTER(AudioPlayer);

void AudioPlayer::OnCreate() {
    if (instance) return Destroy(Owner());
    instance = this;
    for (int i = 0; i < AUDIO_SOURCE_POOL_COUNT; ++i) AddSource();
    // Writing the stored values back raises both events, so that those who already listen apply
    // them.
    SetIsMusicEnabled(IsMusicEnabled());
    SetIsSoundEnabled(IsSoundEnabled());
    Scenes::KeepAcrossLoads(Owner());
}

void AudioPlayer::OnUpdate() {
    for (auto& [id, delay] : currentIdToDelay) delay += Time::Delta();
}

void AudioPlayer::SetIsMusicEnabled(bool isEnabled) {
    IS_MUSIC_ENABLED_SAVE_KEY.Set(isEnabled);
    OnMusicEnableStateChange.Raise(isEnabled);
}

void AudioPlayer::SetIsSoundEnabled(bool isEnabled) {
    IS_SOUND_ENABLED_SAVE_KEY.Set(isEnabled);
    OnSoundEnableStateChange.Raise(isEnabled);
}

void AudioPlayer::PlayAudio(const AudioUnit& unit, AudioId id, bool force, bool isOnlyOneSoundLikeThis) {
    if (!unit.clip) return;
    if (IsLockedByDelay(unit, id) && !force) return;
    if (isOnlyOneSoundLikeThis && playingObjects.contains(id)) return;

    AudioSourceController& source = TakeSource();
    playingObjects[id].emplace_back(source);
    source.SetAudioUnit(unit);
    source.Begin(id, GetAudioAnimationInfo(source.GetAudioUnit()).enableAudioAnimationInfo);
    // The additional clips share an id that already plays and whose wait has just begun, so they
    // need `force` to pass the lock and false to pass the only-one check.
    for (const AudioUnit& additional : unit.additionalClipsToPlay) PlayAudio(additional, id, true, false);
}

void AudioPlayer::StopAudio(AudioId id, const AnimationInfo* fade) {
    const auto stopped = playingObjects.extract(id);
    if (!stopped) return;
    const Sources& sources = stopped.mapped();
    // A list is erased as soon as it is empty, so there is a first source to ask.
    if (!fade) fade = &GetAudioAnimationInfo(sources.front()->GetAudioUnit()).disableAudioAnimationInfo;
    for (const Handle<AudioSourceController>& source : sources) source->FadeOut(*fade);
}

// With a wait of 0.5, a request 0.3 seconds after the last start is refused and leaves the timer
// running; one at 0.6 passes and sets it back to 0. An id's first request passes whatever the
// wait.
bool AudioPlayer::IsLockedByDelay(const AudioUnit& unit, AudioId id) {
    const auto [timer, isNew] = currentIdToDelay.try_emplace(id, 0.f);
    if (!isNew && timer->second < unit.audioInfo.delayBetweenSameSounds) return true;
    timer->second = 0.f;
    return false;
}

const AudioAnimationInfos& AudioPlayer::GetAudioAnimationInfo(const AudioUnit& unit) const {
    return unit.audioInfo.isRewriteSoundAnimationInfo ? unit.audioInfo.audioAnimationInfo : defaultAudioAnimationInfo;
}

const AudioClip* AudioPlayer::PlayingClip(AudioId id) const {
    const Sources* sources = Extensions::ValueOrNone(playingObjects, id);
    return sources ? sources->front()->GetAudioClip() : nullptr;
}

void AudioPlayer::StopPlayingAudioSourceController(AudioSourceController& source) {
    audioPool.emplace_back(source);
    // After StopAudio the id may be gone or belong to newer sounds, so not finding the source here
    // is normal.
    Sources* sources = Extensions::ValueOrNone(playingObjects, source.PlaingId());
    if (sources && Extensions::RemoveFirst(*sources, source) && sources->empty())
        playingObjects.erase(source.PlaingId());
}

void AudioPlayer::AddSource() {
    SceneObject& voice = SceneObject::Create("AudioSource", &Owner());
    auto& source = voice.AddComponent<AudioSourceController>();
    source.SetAudioSource(voice.AddComponent<AudioSource>());
    source.SetEnabled(false);
    audioPool.emplace_back(source);
}

AudioSourceController& AudioPlayer::TakeSource() {
    // The pool grows when every source is busy, and keeps the addition.
    if (audioPool.empty()) AddSource();
    AudioSourceController& oldest = *audioPool.front();
    audioPool.pop_front();
    return oldest;
}

}  // namespace game
