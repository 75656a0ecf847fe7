/*
 * Plays one sound for each click of a button, subscribing to it on creation.
 */
#include "core/audio/requesters/ui_button_audio_requester.h"

#include "core/audio/audio_manager.h"
#include "engine/ui/controls/button.h"

namespace game {

REGISTER(UiButtonAudioRequester);

void UiButtonAudioRequester::OnCreate() {
    // Inactive objects are searched too, so a button that starts hidden is found.
    if (!button) button = Owner().GetComponentInChildren<Button>(Include::Inactive);
    button->OnClick.Add(this, &UiButtonAudioRequester::Play);
}

void UiButtonAudioRequester::Play() {
    if (soundType != UiSoundType::None) return AudioManager::Play(soundType);
    AudioManager::Play(audioUnit);
}

}  // namespace game
