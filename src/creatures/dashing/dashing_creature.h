#pragma once

#include "core/game.h"
#include "core/math/min_max_value.h"
#include "creatures/creature/creature.h"
#include "engine/animation/animation_id.h"

namespace game {

class EnterExitBehaviour;
class ImpulseContainer;

// A creature that moves in dashes with a random pause between them. With a container, the clip's events start and
// end a dash; without one it lasts from the trigger to the end of the dash state.
class DashingCreature : public Creature {
public:
    static constexpr AnimationId DASH_ANIMATOR_KEY{"Dash"};

    bool ContainerNotNull() const { return static_cast<bool>(container); }

protected:
    void OnCreate() override;

    virtual void StartDash() = 0;
    virtual void EndDash() = 0;

    // Whether the pause is over and the dash state is not playing.
    bool IsReadyToDash() const;
    void TriggerDash();
    void CountPause();
    void RestartPause();
    void FinishDash();
    EnterExitBehaviour* DashState() const;

private:
    void Container_OnDash();

    Handle<ImpulseContainer> container;
    MinMaxValue randomDelayBetweenJumps;

    float currentTime = 0.f;
    float delayBetweenJumps = 0.f;
    bool canDash = true;

    AUTHORED(DashingCreature, Creature, container, randomDelayBetweenJumps);
};

}  // namespace game
