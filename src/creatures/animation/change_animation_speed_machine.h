#pragma once

#include "core/game.h"
#include "engine/animation/state_behaviour.h"

namespace engine {
class Animator;
}  // namespace engine

namespace game {

// Drives a parameter by a curve over the normalised time of its state.
class ChangeAnimationSpeedMachine : public StateBehaviour {
public:
    void OnStateUpdate(Animator& animator, const StateInfo& state) override;

private:
    std::string animationSpeedValueName = "AttackSpeed";
    Curve animationSpeedOverTime;

    AUTHORED(ChangeAnimationSpeedMachine, StateBehaviour, animationSpeedValueName, animationSpeedOverTime);
};

}  // namespace game
