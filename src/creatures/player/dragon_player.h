#pragma once

#include "core/game.h"
#include "creatures/player/player.h"

namespace game {

class EffectHandler;

// A player that breathes fire for a while at every contact.
class DragonPlayer : public Player {
    void OnCreate() override;
    void OnUpdate() override;
    void CollidedWithEnemy() override;

    Handle<EffectHandler> fireEffect;
    float fireEffectDuration = 0.f;

    bool isNeedCalculateFireEffectDuration = false;
    float currentFireTime = 0.f;

    AUTHORED(DragonPlayer, Player, fireEffect, fireEffectDuration);
};

}  // namespace game
