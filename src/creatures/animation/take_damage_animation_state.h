#pragma once

#include "core/game.h"
#include "engine/animation/state_behaviour.h"

namespace engine {
class Animator;
}  // namespace engine

namespace game {

// Marks a creature's hit state.
class TakeDamageAnimationState : public StateBehaviour {
public:
    Event<> OnExit;

    void OnStateExit(Animator&, const StateInfo&) override { OnExit.Raise(); }

    AUTHORED(TakeDamageAnimationState, StateBehaviour);
};

}  // namespace game
