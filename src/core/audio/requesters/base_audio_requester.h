#pragma once

#include "core/audio/audio_unit.h"
#include "core/game.h"

namespace game {

// Lets content make a sound without code of its own.
class BaseAudioRequester : public Component {
public:
    virtual void Play() = 0;
    virtual void Stop() = 0;

    void Validate(Faults& faults) const override { audioUnit.Validate(faults); }

protected:
    AudioUnit audioUnit;
    Handle<AudioClip> clipToPlay;

    AUTHORED(BaseAudioRequester, Component, audioUnit, clipToPlay);
};

}  // namespace game
