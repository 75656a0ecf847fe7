#pragma once

#include "core/evolution/evolution_state.h"
#include "core/level/chunk_type.h"

namespace game {

// The result of a level, from which the end window is chosen and filled.
struct EndedLevelInfo {
    bool isSuccess = false;
    float coinsCount = 0.f;
    int dnkCount = 0;  // the chunk's DNA, whether or not it was paid
    int dnkAdsMultiplier = 0;
    ChunkType chunkType = ChunkType::Game;
    bool isSuperCreatureBonus = false;
    EvolutionState nextUnlockedInspectInLevelState = EvolutionState::None;
};

}  // namespace game
