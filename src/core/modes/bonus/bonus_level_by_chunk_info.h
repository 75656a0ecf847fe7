#pragma once

#include "core/config/ab_test_controller.h"
#include "core/evolution/evolution_state.h"
#include "core/game.h"
#include "world/spawning/generation_info.h"

namespace game {

// The settings of a timed bonus level.
struct BonusLevelByChunkInfo {
    int timeOnLevel = 0;        // seconds
    float speedMultiply = 1.f;  // of the player
    GenerationInfo bonusLevelInfo;
    bool isNewBonusLevelsAvailable = false;
    GenerationInfo newBonusLevelInfo;

    // What to spawn: the newer variant where there is one and the remote configuration allows it.
    const GenerationInfo& BonusLevelInfo() const {
        return isNewBonusLevelsAvailable && AbTestController::IsNewBonusLevelAvailable() ? newBonusLevelInfo
                                                                                         : bonusLevelInfo;
    }

    RECORD(timeOnLevel, speedMultiply, bonusLevelInfo, isNewBonusLevelsAvailable, newBonusLevelInfo);
};

struct BonusLevelByStages {
    EvolutionState stage = EvolutionState::None;
    BonusLevelByChunkInfo bonusLevelByChunkInfo;

    RECORD(stage, bonusLevelByChunkInfo);
};

}  // namespace game
