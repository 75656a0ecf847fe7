#pragma once

#include "core/game.h"

namespace engine {
class ParticleSystem;
class TrailRenderer;
}  // namespace engine

namespace game {

// The particle systems and trails of one effect, played and stopped together.
// Lists that are left empty stand for all the systems and trails at and below its object.
class EffectHandler : public Component {
public:
    // With `shouldDestroy` the object destroys itself after DestroyDelay().
    void PlayEffect(bool shouldDestroy);
    // Also switches the trails on.
    void PlayLoopingEffect(bool isNeedLoop);
    // Live particles run out.
    void StopEffect();
    void Clear();
    // Whether all of its systems are.
    bool IsPlaying() const;
    void SetColor(Color color);

    const std::vector<Handle<ParticleSystem>>& ParticleSystems() const;
    const std::vector<Handle<TrailRenderer>>& TrailsRenderer() const;
    float DestroyDelay() const { return destroyDelay; }

private:
    void CollectParts() const;

    mutable std::vector<Handle<ParticleSystem>> particleSystems;
    mutable std::vector<Handle<TrailRenderer>> trailsRenderer;
    float destroyDelay = 3.f;  // seconds

    mutable bool hasCollectedParts = false;

    AUTHORED(EffectHandler, Component, particleSystems, trailsRenderer, destroyDelay);
};

}  // namespace game
