/*
 * Turns joystick input into dash attempts, one for each event whose input is not close to zero; a
 * resting stick asks for nothing.
 */
#include "creatures/abilities/player_impulse_dash_controller.h"

#include "creatures/dashing/impulse_moving_creature.h"
#include "interface/hud/game/game_window.h"

namespace game {

REGISTER(PlayerImpulseDashController);

void PlayerImpulseDashController::OnCreate() {
    GameWindow::OnJoystick.Add(this, &PlayerImpulseDashController::GameWindow_OnJoystick);
}

void PlayerImpulseDashController::GameWindow_OnJoystick(Vector2 input) {
    if (!Approximately(input, Vector2(0.f))) impulseMovingCreature->TryDash();
}

void PlayerImpulseDashController::Validate(Faults& faults) const {
    // Returns at once, because the next check reads the creature and needs it to be there.
    if (!impulseMovingCreature) return faults.Add("impulseMovingCreature is missing");
    faults.Require(!impulseMovingCreature->IsMoveByExternalControllers(),
                   "the creature's isMoveByExternalControllers forbids every dash");
}

}  // namespace game
