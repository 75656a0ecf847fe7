/*
 * Plays sounds from a list by their type. Play() looks the type up, picks a channel and gives it
 * the clip; PlayOn() then sets volume and pitch and starts the channel after the sound's delay.
 * When sound is off or the type is not listed, FindSound() returns null and nothing is played.
 */
#include "core/audio/sound_manger.h"

#include "core/diagnostics/custom_debug.h"
#include "engine/audio/audio_source.h"
#include "engine/tween/tweens.h"

namespace game {

REGISTER(SoundManger);

namespace {

float Varied(float value, bool isRandom, float amplitude) {
    // The amplitude is the whole width of the range: 1 with an amplitude of 0.2 gives 0.9 to 1.1.
    return isRandom ? Random::Range(value - amplitude / 2.f, value + amplitude / 2.f) : value;
}

}  // namespace

void SoundManger::Play(GameSoundType type) {
    const SoundInfo* sound = FindSound(type);
    if (!sound) return;
    audioSourceTemp = sound->isSecondChenal ? audioSource2 : audioSource1;
    audioSourceTemp->SetLooping(sound->isLoop);
    audioSourceTemp->SetClip(sound->audioClip);
    PlayOn(audioSourceTemp, *sound);
}

void SoundManger::PlayButton() {
    if (const SoundInfo* sound = FindSound(GameSoundType::ButtonPress)) PlayOn(audioSourceButton, *sound);
}

void SoundManger::Stop(bool isSecondChenal) {
    (isSecondChenal ? audioSource2 : audioSource1)->Stop();
}

const SoundInfo* SoundManger::FindSound(GameSoundType type) const {
    if (!isSoundOn) return nullptr;
    const auto found = std::ranges::find(soundList.rbegin(), soundList.rend(), type, &SoundInfo::soundType);
    if (found != soundList.rend()) return &*found;
    CustomDebug::LogError("ZVUK NE ZASECHEN");
    return nullptr;
}

void SoundManger::PlayOn(const Handle<AudioSource>& channel, const SoundInfo& sound) {
    channel->SetVolume(Varied(sound.volume, sound.isRandomVolume, sound.volumeRandomAmplitude));
    channel->SetPitch(Varied(sound.pitch, sound.isRandomPitch, sound.pitchRandomAmplitude));
    // The callback keeps a reference, so the channel passed in must be a field of this component
    // and not a local handle.
    Tweens::After(this, sound.delay, [&channel] { channel->Play(); });
}

}  // namespace game
