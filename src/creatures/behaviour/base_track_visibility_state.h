#pragma once

#include "core/game.h"
#include "creatures/behaviour/base_behaviour_state.h"

namespace game {

struct BaseBehaviourInfo;
class EnemyCreature;

// A state that knows when the player is out of reach: struck down, or up a tree.
class BaseTrackVisibilityState : public BaseBehaviourState {
public:
    BaseTrackVisibilityState(EnemyCreature& owner, const BaseBehaviourInfo* info);

protected:
    bool isPlayerHidden = false;
};

}  // namespace game
