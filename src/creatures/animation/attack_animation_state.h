#pragma once

#include "core/game.h"
#include "engine/animation/state_behaviour.h"

namespace engine {
class Animator;
}  // namespace engine

namespace game {

// Marks a creature's attack state. An attack is over when the state is left.
class AttackAnimationState : public StateBehaviour {
public:
    Event<> OnExit;

    bool IsInState() const { return isInState; }

    void OnStateEnter(Animator&, const StateInfo&) override { isInState = true; }
    void OnStateExit(Animator&, const StateInfo&) override;

private:
    bool isInState = false;

    AUTHORED(AttackAnimationState, StateBehaviour);
};

}  // namespace game
