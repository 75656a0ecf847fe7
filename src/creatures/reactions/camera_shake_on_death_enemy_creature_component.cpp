/*
 * On the enemy's death shakes the camera through the assigned shaker, or through the one found on
 * this object and then kept.
 */
#include "creatures/reactions/camera_shake_on_death_enemy_creature_component.h"

#include "core/camera/camera_shaker.h"

namespace game {

REGISTER(CameraShakeOnDeathEnemyCreatureComponent);

void CameraShakeOnDeathEnemyCreatureComponent::CreatureDeath() {
    if (!shaker) shaker = Owner().GetComponent<CameraShaker>();
    shaker->Shake(0);
}

void CameraShakeOnDeathEnemyCreatureComponent::Validate(Faults& faults) const {
    // Accepts the same two sources that CreatureDeath tries.
    faults.Require(shaker || Owner().GetComponent<CameraShaker>(), "a CameraShaker is needed");
}

}  // namespace game
