/*
 * Keeps a looping fire effect going after a contact until the countdown in OnUpdate runs out.
 */
#include "creatures/player/dragon_player.h"

#include "core/flow/game_manager.h"
#include "creatures/effects/effect_handler.h"

namespace game {

REGISTER(DragonPlayer);

void DragonPlayer::OnCreate() {
    Player::OnCreate();
    fireEffect->StopEffect();
}

void DragonPlayer::CollidedWithEnemy() {
    fireEffect->PlayLoopingEffect(true);
    // Set afresh, not added: with a duration of 2, contacts at 0 and 1.5 seconds burn until 3.5.
    currentFireTime = fireEffectDuration;
    isNeedCalculateFireEffectDuration = true;
}

void DragonPlayer::OnUpdate() {
    Player::OnUpdate();
    if (!isNeedCalculateFireEffectDuration) return;
    currentFireTime -= GameManager::DeltaTime();
    if (currentFireTime > 0.f) return;
    isNeedCalculateFireEffectDuration = false;
    fireEffect->StopEffect();
}

}  // namespace game
