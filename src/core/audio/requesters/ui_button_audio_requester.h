#pragma once

#include "core/audio/requesters/base_audio_requester.h"

namespace engine {
class Button;
}

namespace game {

// Gives a button its click: an interface sound, or else a unit of its own.
class UiButtonAudioRequester : public BaseAudioRequester {
public:
    void Play() override;
    void Stop() override {}

private:
    void OnCreate() override;

    UiSoundType soundType = UiSoundType::None;
    Handle<Button> button;  // by default the first on or below its object

    AUTHORED(UiButtonAudioRequester, BaseAudioRequester, soundType, button);
};

}  // namespace game
