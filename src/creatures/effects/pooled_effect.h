#pragma once

#include "core/game.h"

namespace game {

class EffectHandler;

// Plays a pooled copy of the effect once, after `delay` seconds. The copy returns to its pool by itself when its
// destroy delay is over, whatever becomes of the caller.
EffectHandler& PlayPooledEffect(Handle<EffectHandler> original, SceneObject* parent, Vector3 position,
                                float delay = 0.f);

}  // namespace game
