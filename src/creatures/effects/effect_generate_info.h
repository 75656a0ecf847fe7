#pragma once

#include "core/game.h"

namespace game {

class EffectHandler;

// A recipe that makes and plays one effect. Each call gives none when there is no template; the handler comes back
// at once, also when its start is delayed. Positions are in the world.
struct EffectGenerateInfo {
    Handle<EffectHandler> effect;
    Handle<SceneObject> parent;
    float delay = 0.f;
    bool isLoop = false;   // stays until its owner removes it
    bool loopAll = false;  // and repeats

    EffectHandler* CreateEffect(std::optional<Vector3> position = {}) const;
    EffectHandler* CreateAndPlayEffect(std::optional<Vector3> position = {}) const;
    EffectHandler* CreateAndPlayLoopingEffect(bool isAllLoop, std::optional<Vector3> position = {}) const;
    // The instance destroys itself.
    EffectHandler* CreateAndPlayEffectNonLooping(std::optional<Vector3> position = {}) const;

    RECORD(effect, parent, delay, isLoop, loopAll);
};

}  // namespace game
