/*
 * Keeps the outgoing level's player under this object and swaps it for the new one. The pose and
 * the old player are handed over first; TryShowEffect then either drops the old player at once or
 * plays the swap. In a swap the new player waits at zero scale, the old one shrinks, and the new
 * one grows. isTransitionNow holds from PrepareSwap until the swap ends or another hand-over
 * cancels it.
 */
#include "core/transitions/level_transition_controller.h"

#include "core/audio/audio_manager.h"
#include "core/extensions/lists.h"
#include "creatures/creature/creature.h"
#include "creatures/effects/effect_handler.h"
#include "creatures/player/player.h"
#include "engine/tween/tweens.h"

namespace game {

REGISTER(LevelTransitionController);

void LevelTransitionController::SetPreviousPlayerPosition(const Location& location) {
    previousPlayerPosition = location;
    previousPlayerPosition.scale = ONE;
    wasPreviousCreatureSet = true;
}

Player* LevelTransitionController::PreviousPlayer() const {
    return previousPlayer;
}

// A swap that is still running belongs to the level that is going.
void LevelTransitionController::SetPreviousPlayer(Player& player) {
    Tweens::Kill(this);
    // Reset by hand, because the killed tweens include the step that would have cleared it.
    isTransitionNow = false;
    DestroyPreviousPlayer();

    previousPlayerPosition.ApplyLocalLocationImmediately(Owner());
    // Only the stored pose is flattened; this object has already taken the full one.
    previousPlayerPosition.localPosition.y = 0.f;
    player.Owner().SetParent(&Owner());
    previousPlayer = player;
}

void LevelTransitionController::DestroyPreviousPlayer() {
    DestroyOwner(std::exchange(previousPlayer, nullptr));
}

void LevelTransitionController::TryDeletePreviousPlayer(Player& player) {
    if (!previousPlayer) return;
    player.SetVisible(true);
    DestroyPreviousPlayer();
}

void LevelTransitionController::TryShowEffect(EvolutionState stage, Player& player, const Action& callback,
                                              bool isImmediate) {
    // The callback runs before the destruction, so it can still reach PreviousPlayer.
    if (!previousPlayer || isImmediate) {
        callback();
        DestroyPreviousPlayer();
        return;
    }
    // Read before PrepareSwap moves the player under this object, so that endSwap can put it back.
    const Handle<SceneObject> ownParent = player.Owner().Parent();
    const auto endSwap = [this, &player, callback, ownParent] {
        isTransitionNow = false;
        OnNewPlayerSetted.Raise();
        callback();
        player.Owner().SetParent(ownParent);
    };
    PrepareSwap(player);
    Tweens::After(this, delayBeforeTransformation, [this, stage, &player, endSwap] {
        AudioManager::Play(ConstantSoundType::LevelTransitionEvolution);
        SwapScales(player);
        PlayEffect(stage, player);
        // Timed by transitionDuration, not by the scale animation, so the authored duration must
        // leave room for the growth to finish before the player returns to its own parent.
        Tweens::After(this, transitionDuration, endSwap).BindTo(player);
    }).BindTo(player);
}

void LevelTransitionController::PrepareSwap(Player& player) {
    previousPlayer->SetIsCanChangeScale(false);
    player.SetIsCanChangeScale(false);
    player.Owner().SetParent(&Owner());
    player.Owner().SetLocalScale(ZERO);
    player.GetCreature().SetIsTriggerCollisionEnabled(false);
    isTransitionNow = true;
    OnBeforePlayerTransition.Raise();
}

void LevelTransitionController::SwapScales(Player& player) {
    const float half = scaleAnimationInfo.duration / 2.f;
    const TweenSequence swap = Tweens::Sequence(this);
    swap.Append(Tweens::Scale(previousPlayer->Owner(), 0.f, half));
    // Reached at the midpoint, with the old player at zero scale: for a duration of 1 second,
    // after 0.5.
    swap.Call([this, &player] {
        player.GetCreature().SetIsTriggerCollisionEnabled(true);
        TryDeletePreviousPlayer(player);
    });
    swap.Append(Tweens::Scale(player.Owner(), 1.f, half));
    swap.Call([&player] { player.SetIsCanChangeScale(true); });
    scaleAnimationInfo.Setup(swap, this).BindTo(player);
}

void LevelTransitionController::PlayEffect(EvolutionState stage, Player& player) const {
    const Handle<EffectHandler>* effect = Extensions::ValueOrNone(stageToEffect, stage);
    if (effect && *effect) Instantiate(**effect, &player.Owner()).PlayEffect(true);
}

}  // namespace game
