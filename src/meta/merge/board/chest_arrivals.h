#pragma once

#include "core/game.h"
#include "core/rewards/reward_type.h"

namespace game {

// Flies the chests that were won in levels out of their value bars.
class ChestArrivals {
public:
    // Offers each waiting chest to `trySpawn`, with how many of its kind are left, and stores those that it refuses.
    static void PlaceWaiting(const std::function<bool(RewardType, float)>& trySpawn);

    // `startValue` is what the bar shows before. `callback` runs on landing, if `owner` still lives.
    void StartChestFlyAnimation(Object& owner, RewardType type, Vector3 endPosition, float startValue,
                                Action callback) const;

    float delayForStartChestFly = 0.f;

    RECORD(delayForStartChestFly);
};

}  // namespace game
