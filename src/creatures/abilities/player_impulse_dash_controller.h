#pragma once

#include "core/game.h"

namespace game {

class ImpulseMovingCreature;

// Makes the player dash whenever the joystick is held.
class PlayerImpulseDashController : public Component {
public:
    void Validate(Faults& faults) const override;

private:
    void OnCreate() override;
    void GameWindow_OnJoystick(Vector2 input);

    Handle<ImpulseMovingCreature> impulseMovingCreature;

    AUTHORED(PlayerImpulseDashController, Component, impulseMovingCreature);
};

}  // namespace game
