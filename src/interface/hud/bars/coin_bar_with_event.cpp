/*
 * Adds an effect to the bounce of the base bar, at a steady interval of arrivals that starts over
 * with each hide.
 */
#include "interface/hud/bars/coin_bar_with_event.h"

#include "creatures/effects/effect_handler.h"
#include "interface/windows/window_manager.h"

namespace game {

REGISTER(CoinBarWithEvent);
REGISTER(SkipTicketValueBar);

void CoinBarWithEvent::Hide(bool isImmediately) {
    ValueBar::Hide(isImmediately);
    incomeCount = 0;
}

void CoinBarWithEvent::ValueCollected() {
    ValueBar::ValueCollected();
    ++incomeCount;
    // With spawnEffectEvery at 3, arrivals 3, 6 and 9 get the effect; the max keeps a 0 from
    // becoming a division by zero.
    if (!effectTransform || incomeCount % std::max(spawnEffectEvery, 1) != 0) return;
    Instantiate(*valueIncomeEffectTemplate, WindowManager::FlightPoint(*effectTransform), NO_ROTATION).PlayEffect(true);
}

void CoinBarWithEvent::Validate(Faults& faults) const {
    faults.Require(!effectTransform || valueIncomeEffectTemplate, "effectTransform needs a valueIncomeEffectTemplate");
}

}  // namespace game
