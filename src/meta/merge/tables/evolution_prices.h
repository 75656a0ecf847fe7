#pragma once

#include "core/evolution/evolution_state.h"
#include "core/game.h"
#include "core/rewards/currency_convertation_service.h"

namespace game {

// What one unit costs and pays, in coins. The three getters include the bonus for restarts.
struct UnitPrice {
    float price = 0.f;
    float levelReward = 0.f;
    float advertisingReward = 0.f;
    float idleReward = 0.f;

    float LevelReward() const { return CurrencyConvertationService::GetIncreasedReward(levelReward); }
    float AdvertisingReward() const { return CurrencyConvertationService::GetIncreasedReward(advertisingReward); }
    float IdleReward() const { return CurrencyConvertationService::GetIncreasedReward(idleReward); }

    RECORD(price, levelReward, advertisingReward, idleReward);
};

struct EvolutionStatePrices {
    std::map<int, UnitPrice> evolutionStatePrices;  // by chunk index

    RECORD(evolutionStatePrices);
};

// The remote table "evolution_reward".
struct EvolutionPrices {
    std::map<EvolutionState, EvolutionStatePrices> evolutionPrices;

    RECORD(evolutionPrices);
};

}  // namespace game
