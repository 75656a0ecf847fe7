#pragma once

#include "core/game.h"
#include "creatures/weapons/weapon.h"

namespace game {

class RangeWeaponTarget;

class DistanceWeapon : public Weapon {
public:
    // Aims, and starts an attack when it is ready. `accurancy` is the scatter: 0 hits the middle of a zone.
    virtual void Atack(RangeWeaponTarget* atackTarget, float accurancy) = 0;

private:
    AUTHORED(DistanceWeapon, Weapon);
};

}  // namespace game
