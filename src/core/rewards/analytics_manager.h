#pragma once

#include "core/game.h"
#include "core/singletons/singleton.h"

namespace game {

// Puts amounts of coins on a scale that can be compared across the whole evolution.
class AnalyticsManager : public Singleton<AnalyticsManager> {
public:
    // The amount in per cent of the current unit's price; 0 when that price is unknown.
    static int GetMoneyPercent(float amount);

    AUTHORED(AnalyticsManager, Component);
};

}  // namespace game
