#pragma once

#include "core/game.h"
#include "creatures/behaviour/base_behaviour_state.h"
#include "creatures/behaviour/state.h"

namespace game {

class EnemyCreature;
struct EscapeInfo;

// Flees from the player until it is safe, or too far from home.
class EscapeState : public BaseBehaviourState {
public:
    EscapeState(EnemyCreature& owner, const EscapeInfo& settings)
        : BaseBehaviourState(owner, &settings), info(settings) {}

    void Enter() override;
    State Tick(float deltaTime, Vector3 playerPosition) override;

private:
    const EscapeInfo& info;
};

}  // namespace game
