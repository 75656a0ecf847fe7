/*
 * Drives the particle systems and trails of an effect as one. The methods reach their parts
 * through two accessors that fill the lists on first use, so no creation hook has to run before
 * them. Null entries are skipped, except by IsPlaying.
 */
#include "creatures/effects/effect_handler.h"

#include <utility>

#include "creatures/creature/part_lists.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/trail_renderer.h"

namespace game {

REGISTER(EffectHandler);

void EffectHandler::CollectParts() const {
    // The flag is set even when nothing is found, so an effect without trails is not searched
    // again.
    if (std::exchange(hasCollectedParts, true)) return;
    CollectIfEmpty(particleSystems, Owner());
    CollectIfEmpty(trailsRenderer, Owner());
}

const std::vector<Handle<ParticleSystem>>& EffectHandler::ParticleSystems() const {
    CollectParts();
    return particleSystems;
}

const std::vector<Handle<TrailRenderer>>& EffectHandler::TrailsRenderer() const {
    CollectParts();
    return trailsRenderer;
}

void EffectHandler::PlayEffect(bool shouldDestroy) {
    for (const Handle<ParticleSystem>& system : ParticleSystems()) {
        if (system) system->Play();
    }
    // The delay counts from this call, not from the end of the particles.
    if (shouldDestroy) DestroyOwner(this, destroyDelay);
}

void EffectHandler::PlayLoopingEffect(bool isNeedLoop) {
    for (const Handle<ParticleSystem>& system : ParticleSystems()) {
        // Written before Play and also when false, so an instance that looped before does not loop
        // again.
        if (system) system->isLooping = isNeedLoop;
    }
    PlayEffect(false);
    SetAllEnabled(TrailsRenderer(), true);
}

void EffectHandler::StopEffect() {
    for (const Handle<ParticleSystem>& system : ParticleSystems()) {
        if (system) system->Stop();
    }
    SetAllEnabled(TrailsRenderer(), false);
}

void EffectHandler::Clear() {
    // Stopping comes first, or systems that still emit would fill up again after the clear.
    StopEffect();
    for (const Handle<ParticleSystem>& system : ParticleSystems()) {
        if (system) system->Clear();
    }
    for (const Handle<TrailRenderer>& trail : TrailsRenderer()) {
        if (trail) trail->Clear();
    }
}

bool EffectHandler::IsPlaying() const {
    return std::ranges::all_of(ParticleSystems(),
                               [](const Handle<ParticleSystem>& system) { return system && system->IsPlaying(); });
}

void EffectHandler::SetColor(Color color) {
    for (const Handle<ParticleSystem>& system : ParticleSystems()) {
        if (system) system->startColor = color;
    }
}

}  // namespace game
