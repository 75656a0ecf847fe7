#pragma once

#include "core/game.h"

namespace game {

class EffectHandler;

// May leave a burst behind when its object is destroyed.
class SpawnParticleOnDestroy : public Component {
    void OnDestroy() override;

    Handle<EffectHandler> onDestroyParticleTemplate;
    Handle<SceneObject> spawnParticleContainer;
    float destroyChance = 0.f;  // 0 to 1

    AUTHORED(SpawnParticleOnDestroy, Component, onDestroyParticleTemplate, spawnParticleContainer, destroyChance);
};

}  // namespace game
