#pragma once

#include "core/game.h"

namespace game {

class Creature;

// An enemy that pawns can aim at.
class WeaponTarget : public Component {
public:
    virtual Creature& GetCreature() const = 0;

private:
    AUTHORED(WeaponTarget, Component);
};

}  // namespace game
