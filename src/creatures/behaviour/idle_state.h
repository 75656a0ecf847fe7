/*
 * Declares a wandering state that Enter and Tick drive through one shared helper, and whose Exit
 * also stops the creature's routines.
 */
#pragma once

#include "core/game.h"
#include "creatures/behaviour/base_behaviour_state.h"
#include "creatures/behaviour/state.h"

namespace game {

class EnemyCreature;
struct IdleStateInfo;

// Wanders until the player comes near enough to hunt.
class IdleState : public BaseBehaviourState {
public:
    IdleState(EnemyCreature& owner, const IdleStateInfo& settings)
        : BaseBehaviourState(owner, &settings), info(settings) {}

    void Enter() override;
    State Tick(float deltaTime, Vector3 playerPosition) override;
    void Exit() override;

private:
    void Wander(float deltaTime);

    // A reference, not a copy: the settings must outlive the state.
    const IdleStateInfo& info;
};

}  // namespace game
