/*
 * Carries out what a farming step asks of the farmer: it plays the animation, slows the walk,
 * turns towards the land and fills the bag. Each call of ApplyAnimation puts off ReturnToWalking,
 * which lifts the slowdown. That countdown has a tween id of its own, so a snap, which kills the
 * tweens under this, leaves it running.
 */
#include "world/controllers/farming/animatable_player.h"

#include "core/extensions/vectors.h"
#include "core/level/level.h"
#include "core/level/level_manager.h"
#include "core/math/min_max_value.h"
#include "creatures/player/player.h"
#include "engine/animation/animator.h"
#include "engine/tween/tweens.h"
#include "world/controllers/farming/farming_bag.h"

namespace game {

REGISTER(AnimatablePlayer);

void AnimatablePlayer::OnCreate() {
    Level::OnRestart.Add(this, &AnimatablePlayer::Level_OnRestart);
}

void AnimatablePlayer::Level_OnRestart() {
    Tweens::Kill(this);
    amountCompleted = 0;
    if (farmingBag) farmingBag->Empty();
}

void AnimatablePlayer::ApplyAnimation(const std::string& name, bool, const MinMaxValue&) {
    // Starts the countdown afresh. With a delay of 1 second and lands worked at 0 and 0.6, walking
    // returns at 1.6.
    Tweens::Kill(&delayDefaultStateTransitionId);
    Tweens::After(&delayDefaultStateTransitionId, transitionToDefaultStateDelay, [this] { ReturnToWalking(); });
    if (currentHash == AnimationId(name)) return;
    currentHash = name;
    animator->SetTrigger(name);
    OnNeedToggleSlowDown.Raise(true, slowDownCoefficient);
}

void AnimatablePlayer::ReturnToWalking() {
    // Without this the next land of the same step would count as a repeat and set no trigger.
    currentHash.reset();
    // The cheer that ends a level must play out, or the level never ends.
    const Level* level = LevelManager::Instance().CurrentLevel();
    if (!level || !level->IsCompleted()) animator->SetTrigger(DEFAULT_STATE_NAME);
    OnNeedToggleSlowDown.Raise(false, slowDownCoefficient);
}

void AnimatablePlayer::SnapTo(Vector3 position, float duration, bool isNeedMove) {
    SceneObject& farmer = player->Owner();
    // Takes the farmer's own height, so that it neither tilts nor rises towards the land.
    const Vector3 land = Extensions::SetValues(position, Extensions::KEEP, farmer.Position().y);
    Tweens::Kill(this);
    player->ChangeMovementState(false);
    Tweens::LookAt(farmer, land, duration).Id(this);
    // Stops short of the land on the farmer's side: from x = 0 to a land at x = 5 with a distance
    // of 1, it ends at x = 4.
    if (isNeedMove)
        Tweens::Move(farmer, land + Normalized(farmer.Position() - land) * distanceFromSnapPosition, duration).Id(this);
    Tweens::Sequence(this).Interval(duration).Call([this] { player->ChangeMovementState(true); });
}

void AnimatablePlayer::ApplyBagCompletion(int amount) {
    amountCompleted += amount;
    // The lower bound of 1 avoids a division by zero before Initialize. With 3 of 12 lands done
    // the bag gets 0.25.
    if (farmingBag)
        farmingBag->SetCompletion(static_cast<float>(amountCompleted) / static_cast<float>(std::max(amountForWin, 1)));
}

}  // namespace game
