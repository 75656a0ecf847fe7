/*
 * Alternates two clips on a timer: PlayNext starts one, draws how long it stays and flips the
 * turn, and OnUpdate calls it again when that time is up.
 */
#include "creatures/animation/change_animation_with_delay.h"

#include "core/flow/game_manager.h"
#include "engine/animation/clip_player.h"

namespace game {

REGISTER(ChangeAnimationWithDelay);

void ChangeAnimationWithDelay::OnUpdate() {
    currentDelay += GameManager::DeltaTime();
    if (currentDelay >= neededDelay) PlayNext();
}

void ChangeAnimationWithDelay::PlayNext() {
    const ChangeAnimationWithDelayInfo& info = changeAnimationWithDelayInfo;
    animationClip->Play(isNextIdle ? info.animationIdleName : info.nextAnimationName);
    // isNextIdle still describes the clip just started, so this must precede the flip.
    neededDelay = (isNextIdle ? info.delayToEnableNextAnimation : info.delayToDisableAnimation).RandomValue();
    currentDelay = 0.f;
    isNextIdle = !isNextIdle;
}

}  // namespace game
