/*
 * Builds a two-way table of the layers that may meet. Every pair is allowed at first and limits
 * only take pairs away, so several limits on one layer narrow it together.
 */
#include "engine/physics/simulation/physics_rules.h"

#include "engine/physics/physics_settings.h"
#include "engine/resources/resources.h"

namespace engine {

void PhysicsRules::Load() {
    const PhysicsSettings defaults;
    const PhysicsSettings* shipped = Resources::Load<PhysicsSettings>("PhysicsSettings");
    const PhysicsSettings& settings = shipped ? *shipped : defaults;
    gravity = settings.gravity;
    partners.fill(LayerMask::All());
    for (const PhysicsSettings::Limit& limit : settings.limits) {
        for (int first = 0; first < LAYER_COUNT; ++first) {
            for (int second = 0; second < LAYER_COUNT; ++second) {
                // A limit on layer 3 with only 5 in meetOnly leaves 5 as the sole partner of 3,
                // which then no longer meets even itself.
                if (limit.layers.Contains(first) && !limit.meetOnly.Contains(second)) KeepApart(first, second);
            }
        }
    }
}

void PhysicsRules::KeepApart(int first, int second) {
    partners[first].bits &= ~LayerMask::Of(second).bits;
    partners[second].bits &= ~LayerMask::Of(first).bits;
}

}  // namespace engine
