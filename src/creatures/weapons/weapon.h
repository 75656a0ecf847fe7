#pragma once

#include "core/game.h"

namespace game {

enum class WeaponState { None, ReadyToShoot, PrepareShooting, Shooting, Reload, CantShoot };

// Something that a pawn fights with. In the state None it is put away.
class Weapon : public Component {
public:
    // Raised by every assignment.
    Event<WeaponState> OnStateChange;

    WeaponState CurrentWeaponState() const { return currentWeaponState; }
    void SetCurrentWeaponState(WeaponState state) {
        currentWeaponState = state;
        OnStateChange.Raise(state);
    }

private:
    WeaponState currentWeaponState = WeaponState::None;

    AUTHORED(Weapon, Component);
};

}  // namespace game
