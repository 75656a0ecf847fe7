#pragma once

#include "core/game.h"

namespace game {

// Who has the upper hand in a fight.
enum class InteractionDamageBalance { None, PlayerIsStronger, Equal, SneakAttackToEnemy, EnemyIsStronger };

}  // namespace game
