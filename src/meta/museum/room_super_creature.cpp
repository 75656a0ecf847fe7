/*
 * Dereferences the animator handle, so a creature must have one set.
 */
#include "meta/museum/room_super_creature.h"

#include "engine/animation/animator.h"

namespace game {

REGISTER(RoomSuperCreature);

Animator& RoomSuperCreature::GetAnimator() const {
    return *animator;
}

}  // namespace game
