#pragma once

#include "core/audio/audio_unit.h"
#include "core/audio/sound_types.h"
#include "core/game.h"
#include "world/chunks/components/base_chunk_component.h"

namespace game {

// Sounds that this level plays in place of its stage's own.
class AudioStageRewriteChunkComponent : public BaseChunkComponent {
public:
    std::map<SoundType, AudioUnit> rewriteAudioUnits;
    std::map<ConstantSoundType, AudioUnit> constantRewriteAudioUnits;

private:
    void OnCreate() override;

    AUTHORED(AudioStageRewriteChunkComponent, BaseChunkComponent, rewriteAudioUnits, constantRewriteAudioUnits);
};

}  // namespace game
