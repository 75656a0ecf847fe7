#pragma once

#include "core/game.h"
#include "engine/animation/state_behaviour.h"

namespace engine {
class Animator;
}  // namespace engine

namespace game {

// Reports when its state is entered and left.
class EnterExitBehaviour : public StateBehaviour {
public:
    Event<> OnEnter;
    Event<> OnExit;

    // Already changed when the events are raised.
    bool IsInState() const { return isInState; }

    void OnStateEnter(Animator&, const StateInfo&) override;
    void OnStateExit(Animator&, const StateInfo&) override;

private:
    bool isInState = false;

    AUTHORED(EnterExitBehaviour, StateBehaviour);
};

}  // namespace game
