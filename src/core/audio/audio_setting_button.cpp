/*
 * Turns clicks on a button into changes of one stored switch, chosen by the component's channel;
 * each click reads the stored value afresh, so two buttons for the same channel cannot drift
 * apart.
 */
#include "core/audio/audio_setting_button.h"

#include "core/audio/audio_player.h"
#include "engine/ui/controls/button.h"
#include "interface/widgets/buttons/change_image_button_component.h"

namespace game {

REGISTER(AudioSettingButton);

void AudioSettingButton::OnCreate() {
    const Handle<Button> button = Owner().GetComponent<Button>();
    button->OnClick.Add(this, &AudioSettingButton::Toggle);
    // The image component is optional; without it the button still switches.
    if (auto* images = Owner().GetComponent<ChangeImageButtonComponent>()) images->ChangeImage(IsOn());
}

bool AudioSettingButton::IsOn() const {
    return relatedAudioTypeSetting == InGameAudioType::Sound ? AudioPlayer::IsSoundEnabled()
                                                             : AudioPlayer::IsMusicEnabled();
}

void AudioSettingButton::Toggle() const {
    if (relatedAudioTypeSetting == InGameAudioType::Sound) return AudioPlayer::SetIsSoundEnabled(!IsOn());
    AudioPlayer::SetIsMusicEnabled(!IsOn());
}

}  // namespace game
