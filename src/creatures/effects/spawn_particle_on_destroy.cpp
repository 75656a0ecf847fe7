/*
 * Rolls a chance as its object is destroyed and leaves a self-destroying effect in that place.
 */
#include "creatures/effects/spawn_particle_on_destroy.h"

#include "creatures/effects/effect_handler.h"

namespace game {

REGISTER(SpawnParticleOnDestroy);

void SpawnParticleOnDestroy::OnDestroy() {
    // A roll equal to the chance fails, so a chance of 0 gives no burst.
    if (!onDestroyParticleTemplate || Scenes::IsTearingDown() || Random::Value() >= destroyChance) return;
    EffectHandler& burst = Instantiate(*onDestroyParticleTemplate, spawnParticleContainer);
    burst.Owner().SetPosition(Owner().Position());
    burst.PlayEffect(true);
}

}  // namespace game
