#pragma once

#include "core/game.h"
#include "creatures/reactions/base_enemy_creature_component.h"

namespace game {

class CameraShaker;

// Shakes the camera when the enemy dies.
class CameraShakeOnDeathEnemyCreatureComponent : public BaseEnemyCreatureComponent {
public:
    void CreatureDeath() override;

    void Validate(Faults& faults) const override;

private:
    Handle<CameraShaker> shaker;  // none: the one on this object

    AUTHORED(CameraShakeOnDeathEnemyCreatureComponent, BaseEnemyCreatureComponent, shaker);
};

}  // namespace game
