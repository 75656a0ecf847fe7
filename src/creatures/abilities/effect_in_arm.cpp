/*
 * Passes a start or a stop on to each listed effect handler, in list order; an empty list does
 * nothing.
 */
#include "creatures/abilities/effect_in_arm.h"

#include "creatures/effects/effect_handler.h"

namespace game {

REGISTER(EffectInArm);

void EffectInArm::PlayEffects() {
    for (const Handle<EffectHandler>& effect : effectHandlers) effect->PlayLoopingEffect(false);
}

void EffectInArm::StopEffects() {
    for (const Handle<EffectHandler>& effect : effectHandlers) effect->StopEffect();
}

}  // namespace game
