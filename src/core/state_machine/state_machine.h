#pragma once

#include "core/game.h"

namespace game {

class StateMachine;

class BaseState {
public:
    explicit BaseState(StateMachine& machine) : stateMachine(machine) {}
    virtual ~BaseState() = default;

    virtual void Enter() = 0;
    virtual void Update() = 0;
    virtual void Exit() = 0;

protected:
    StateMachine& stateMachine;
};

// Runs one state at a time. A state may ask for the next from inside its own calls.
class StateMachine {
public:
    StateMachine() = default;
    explicit StateMachine(std::shared_ptr<BaseState> startState) { TransitToState(std::move(startState)); }

    BaseState* CurrentState() const { return currentState.get(); }

    void TransitToState(std::shared_ptr<BaseState> next) {
        if (const auto leaving = currentState) leaving->Exit();
        currentState = next;
        if (next) next->Enter();
    }
    void Update() {
        if (const auto running = currentState) running->Update();
    }

private:
    std::shared_ptr<BaseState> currentState;
};

}  // namespace game
