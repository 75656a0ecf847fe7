#pragma once

#include "core/audio/requesters/base_audio_requester.h"

namespace game {

// Plays a stage sound, a constant sound and a unit of its own, whichever of them it was given.
class BasicAudioRequester : public BaseAudioRequester {
public:
    void Play() override;
    void Stop() override {}

    AudioUnit& GetAudioUnit() { return audioUnit; }

private:
    void OnStart() override;
    void OnDestroy() override;

    SoundType soundType = SoundType::None;
    ConstantSoundType constantSoundType = ConstantSoundType::None;
    bool playOnAwake = false;
    bool playOnDestroy = false;

    AUTHORED(BasicAudioRequester, BaseAudioRequester, soundType, constantSoundType, playOnAwake, playOnDestroy);
};

}  // namespace game
