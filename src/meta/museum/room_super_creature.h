#pragma once

#include "core/evolution/evolution_state.h"
#include "core/game.h"

namespace engine {
class Animator;
}

namespace game {

// A creature on display, in the museum or the chest room.
class RoomSuperCreature : public Component {
public:
    EvolutionState State() const { return state; }
    Animator& GetAnimator() const;

private:
    EvolutionState state = EvolutionState::None;
    Handle<Animator> animator;

    AUTHORED(RoomSuperCreature, Component, state, animator);
};

}  // namespace game
