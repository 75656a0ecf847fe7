/*
 * Checks the settings its derived components share: some health, and a bar wherever one is asked
 * for.
 */
#include "world/chunks/components/player_health_chunk_component.h"

namespace game {

void PlayerHealthChunkComponent::Validate(Faults& faults) const {
    faults.Require(healthCount >= 1, "healthCount must be at least 1");
    faults.Require(!hasHealthBar || healthBar, "hasHealthBar needs a healthBar");
}

}  // namespace game
