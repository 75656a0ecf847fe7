#pragma once

#include "core/game.h"
#include "creatures/behaviour/base_behaviour_state.h"
#include "creatures/behaviour/state.h"

namespace game {

class EnemyCreature;

// Stands still for as long as the state lasts.
class StopState : public BaseBehaviourState {
public:
    explicit StopState(EnemyCreature& owner) : BaseBehaviourState(owner, nullptr) {}

    void Enter() override;
    State Tick(float, Vector3) override { return State::None; }
    void Exit() override;

private:
    void SetStopped(bool isStopped);
};

}  // namespace game
