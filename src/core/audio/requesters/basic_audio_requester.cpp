/*
 * Sends up to three sounds to the AudioManager in one Play(), on request or when the component
 * starts or is destroyed.
 */
#include "core/audio/requesters/basic_audio_requester.h"

#include "core/audio/audio_manager.h"

namespace game {

REGISTER(BasicAudioRequester);

void BasicAudioRequester::Play() {
    if (soundType != SoundType::None) AudioManager::Play(soundType);
    if (constantSoundType != ConstantSoundType::None) AudioManager::Play(constantSoundType);
    AudioManager::Play(audioUnit);
}

void BasicAudioRequester::OnStart() {
    // Done before the automatic Play(), so that it already uses this clip.
    if (clipToPlay) audioUnit.clip = clipToPlay;
    if (playOnAwake) Play();
}

void BasicAudioRequester::OnDestroy() {
    if (playOnDestroy) Play();
}

}  // namespace game
