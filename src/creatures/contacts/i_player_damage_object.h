#pragma once

#include "core/game.h"

namespace game {

// Anything on the player's side that hurts an enemy by touching it: the player, a pawn, a spear.
class IPlayerDamageObject {
public:
    virtual Vector3 AtackForce() const = 0;  // in world axes
    virtual int Damage() const = 0;
    virtual bool IsPlayer() const = 0;

protected:
    ~IPlayerDamageObject() = default;
};

}  // namespace game
