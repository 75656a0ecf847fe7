/*
 * Exposes the missile's trigger collider as a plain pointer.
 */
#include "creatures/weapons/ammo.h"

#include "engine/physics/collider.h"

namespace game {

Collider* Ammo::GetCollider() const {
    return trigger;
}

}  // namespace game
