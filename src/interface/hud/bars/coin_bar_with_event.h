#pragma once

#include "core/game.h"
#include "interface/hud/bars/value_bar.h"

namespace game {

class EffectHandler;

// A bar that greets arrivals with an effect.
class CoinBarWithEvent : public ValueBar {
public:
    void Hide(bool isImmediately = false) override;
    void ValueCollected() override;

    void Validate(Faults& faults) const override;

private:
    Handle<SceneObject> effectTransform;  // none: no effect
    Handle<EffectHandler> valueIncomeEffectTemplate;
    int spawnEffectEvery = 1;

    int incomeCount = 0;  // since the last hide

    AUTHORED(CoinBarWithEvent, ValueBar, effectTransform, valueIncomeEffectTemplate, spawnEffectEvery);
};

class SkipTicketValueBar : public CoinBarWithEvent {
    AUTHORED(SkipTicketValueBar, CoinBarWithEvent);
};

}  // namespace game
