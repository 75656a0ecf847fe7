#pragma once

#include "core/audio/sound_types.h"
#include "core/game.h"

namespace game {

// Binds the button on its object to the music or the sound switch.
class AudioSettingButton : public Component {
    void OnCreate() override;
    bool IsOn() const;
    void Toggle() const;

    InGameAudioType relatedAudioTypeSetting = InGameAudioType::Sound;

    AUTHORED(AudioSettingButton, Component, relatedAudioTypeSetting);
};

}  // namespace game
