#pragma once

#include "core/game.h"
#include "engine/animation/state_behaviour.h"

namespace engine {
class Animator;
}  // namespace engine

namespace game {

// Marks a creature's movement state. A hit is over when the state is entered again.
class MovementAnimationState : public StateBehaviour {
public:
    Event<> OnEnter;

    void OnStateEnter(Animator&, const StateInfo&) override { OnEnter.Raise(); }

    AUTHORED(MovementAnimationState, StateBehaviour);
};

}  // namespace game
