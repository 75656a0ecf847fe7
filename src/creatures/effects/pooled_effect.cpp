/*
 * Borrows an effect, plays it and schedules its return. It plays through PlayLoopingEffect(false),
 * which runs once without destroying the object that the pool gets back.
 */
#include "creatures/effects/pooled_effect.h"

#include "core/pools/pool_manager.h"
#include "creatures/effects/effect_handler.h"
#include "engine/tween/tweens.h"

namespace game {

EffectHandler& PlayPooledEffect(Handle<EffectHandler> original, SceneObject* parent, Vector3 position, float delay) {
    EffectHandler& effect = PoolManager::Instance().GetObject(original, parent, position);
    // A reused copy may still hold particles and trails from its last use.
    effect.Clear();
    if (delay > 0.f) {
        Tweens::After(&effect, delay, [&effect] { effect.PlayLoopingEffect(false); });
    } else {
        effect.PlayLoopingEffect(false);
    }

    const auto store = [original, &effect] { PoolManager::Instance().StoreObject(original, &effect, false); };
    // A delay of 0.5 and a destroy delay of 3 store the copy after 3.5 seconds.
    if (const float life = delay + effect.DestroyDelay(); life > 0.f) {
        Tweens::After(&effect, life, store);
    } else {
        store();
    }
    return effect;
}

}  // namespace game
