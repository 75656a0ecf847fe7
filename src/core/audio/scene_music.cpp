/*
 * On being enabled, refreshes the audio setup, then stops the background stage sound.
 */
#include "core/audio/scene_music.h"

#include "core/audio/audio_manager.h"

namespace game {

REGISTER(SceneMusic);

void SceneMusic::OnEnable() {
    AudioManager::UpdateAudioSetup();
    AudioManager::Stop(SoundType::Background);
}

}  // namespace game
