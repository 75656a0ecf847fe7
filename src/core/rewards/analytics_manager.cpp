/*
 * Turns an amount into a rounded percentage of the current unit's price, so 50 against 200 gives
 * 25.
 */
#include "core/rewards/analytics_manager.h"

#include "core/config/remote_config_helper.h"

namespace game {

REGISTER(AnalyticsManager);

int AnalyticsManager::GetMoneyPercent(float amount) {
    const UnitPrice* unit = RemoteConfigHelper::TryGetCurrentUnitPrice();
    return unit && unit->price > 0.f ? RoundToInt(amount / unit->price * 100.f) : 0;
}

}  // namespace game
