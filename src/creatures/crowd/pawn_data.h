#pragma once

#include "core/game.h"

namespace game {

class WeaponTarget;

// What all pawns know.
class PawnData {
public:
    // The targets that are visible, by the identity of their objects.
    static inline Global<std::map<ObjectId, Handle<WeaponTarget>>> rangeWeaponTargets;
};

}  // namespace game
