#pragma once

#include "core/game.h"
#include "core/math/min_max_value.h"
#include "engine/animation/state_behaviour.h"

namespace engine {
class Animator;
}  // namespace engine

namespace game {

// Holds its state back for a random time when it is first entered, so that neighbours do not move in step.
class RandomDelayBeforeStart : public StateBehaviour {
public:
    void OnStateEnter(Animator& animator, const StateInfo&) override;
    void OnStateUpdate(Animator& animator, const StateInfo& state) override;
    void OnStateExit(Animator& animator, const StateInfo&) override { StopCounting(animator); }

private:
    void StopCounting(Animator& animator);

    MinMaxValue delay;
    float normalSpeed = 1.f;

    bool isFirstEnter = true;
    bool isCounting = false;
    float time = 0.f;
    float timeDelay = 0.f;

    AUTHORED(RandomDelayBeforeStart, StateBehaviour, delay, normalSpeed);
};

}  // namespace game
