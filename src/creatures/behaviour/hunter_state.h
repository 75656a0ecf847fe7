#pragma once

#include "core/game.h"
#include "creatures/behaviour/base_behaviour_state.h"
#include "creatures/behaviour/state.h"

namespace game {

class EnemyCreature;
struct HunterStateInfo;

// Chases the player a little erratically, and turns back at the edge of its range.
class HunterState : public BaseBehaviourState {
public:
    HunterState(EnemyCreature& owner, const HunterStateInfo& settings)
        : BaseBehaviourState(owner, &settings), info(settings) {}

    void Enter() override;
    State Tick(float deltaTime, Vector3 playerPosition) override;

private:
    Vector3 ChooseDirection(Vector3 toPlayer) const;

    const HunterStateInfo& info;
};

}  // namespace game
