#pragma once

#include "core/game.h"
#include "creatures/behaviour/base_behaviour_state.h"
#include "creatures/behaviour/state.h"

namespace game {

class EnemyCreature;
struct FlockStateInfo;

// Mills about its area's flocking point until the player scares it.
class FlockState : public BaseBehaviourState {
public:
    FlockState(EnemyCreature& owner, const FlockStateInfo& settings)
        : BaseBehaviourState(owner, &settings), info(settings) {}

    void Enter() override;
    State Tick(float deltaTime, Vector3 playerPosition) override;

private:
    const FlockStateInfo& info;
    Vector3 home;  // stands in for the flocking point of an enemy without an area
};

}  // namespace game
