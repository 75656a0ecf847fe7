#pragma once

#include "core/evolution/evolution_state.h"
#include "core/game.h"
#include "interface/windows/base_window.h"

namespace game {

// What a level has earned.
struct EndLevelWindowInfo : BaseWindowInfo {
    float coinsCount = 0.f;  // paid by the window
    int addedDnkCount = 0;   // stored already, while the DNA logic is on
    int dnkAdsMultiplier = 1;
    bool isNeedShowNexStageBubble = false;  // the next stage's price is a bubble at the progress bar, not a block
};

struct BonusEndWindowInfo : EndLevelWindowInfo {
    bool isSuperCreatureWindow = false;
};

struct RareWinWindowInfo : EndLevelWindowInfo {
    int dnkCountForCompleteRareState = 0;  // stored already
    EvolutionState evolutionState = EvolutionState::None;
};

}  // namespace game
