/*
 * Declares a state that acts once, on entry: its tick always answers None, so it never asks for a
 * successor itself.
 */
#pragma once

#include "core/game.h"
#include "creatures/behaviour/base_behaviour_state.h"
#include "creatures/behaviour/state.h"

namespace game {

struct EndLevelHideInfo;
class EnemyCreature;

// Clears the stage when the level is over.
class EndLevelHideState : public BaseBehaviourState {
public:
    EndLevelHideState(EnemyCreature& owner, const EndLevelHideInfo& settings)
        : BaseBehaviourState(owner, &settings), info(settings) {}

    void Enter() override;
    State Tick(float, Vector3) override { return State::None; }

private:
    Vector3 AwayFromPlayer() const;

    // Held by reference, so the settings must outlive the state.
    const EndLevelHideInfo& info;
};

}  // namespace game
