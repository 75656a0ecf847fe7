/*
 * Loads the clips of both groups of replacement sounds, stage and constant, when the component is
 * created.
 */
#include "world/chunks/components/audio_stage_rewrite_chunk_component.h"

namespace game {

REGISTER(AudioStageRewriteChunkComponent);

void AudioStageRewriteChunkComponent::OnCreate() {
    for (auto& [type, unit] : rewriteAudioUnits) unit.LoadClips();
    for (auto& [type, unit] : constantRewriteAudioUnits) unit.LoadClips();
}

}  // namespace game
