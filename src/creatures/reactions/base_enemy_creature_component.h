#pragma once

#include "core/game.h"

namespace game {

class EnemyCreature;

// An add-on that reacts to the events of an enemy's life.
class BaseEnemyCreatureComponent : public Component {
public:
    // At the start of each life, however it begins.
    virtual void Initialize(EnemyCreature& /*enemy*/) {}
    // After each hit, with the health already lowered.
    virtual void CreatureAttacked() {}
    virtual void CreatureDeath() {}
    // A placed enemy is put back into play.
    virtual void EnemyEnabled() {}

private:
    AUTHORED(BaseEnemyCreatureComponent, Component);
};

}  // namespace game
