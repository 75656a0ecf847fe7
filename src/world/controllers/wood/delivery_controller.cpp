/*
 * Plays a one-time scene when the player reaches a site. Initialize empties the site and listens
 * for collisions; touching triggerCollider leads to Arrive, which saves the camera offset, stops
 * and protects the player and hands over to the subclass through OnArrived. FinishDelivery, called
 * by the subclass or by a timer, frees the player and fills up the score. isTriggered marks the
 * start of the scene and isDelivered its end.
 */
#include "world/controllers/wood/delivery_controller.h"
#include "interface/hud/world/base_score_canvas.h"

#include <utility>

#include "core/camera/camera_controller.h"
#include "core/level/level.h"
#include "core/level/level_manager.h"
#include "creatures/animation/animation_event_sender.h"
#include "creatures/creature/creature.h"
#include "creatures/enemy/enemy_creature.h"
#include "creatures/player/player.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "world/chunks/creature_chunk.h"
#include "world/controllers/object_in_arm.h"
#include "world/controllers/player_takeover.h"

namespace game {

void DeliveryController::Initialize(Player& player) {
    BaseGroundController::Initialize(player);
    // A site already in use is neither emptied again nor given more listeners.
    if (isTriggered) return;
    ShowEmptySite();
    player.GetCreature().OnCollision.Add(this, &DeliveryController::PlayerCreature_OnCollision);
    if (creature) creature->OnCollision.Add(this, &DeliveryController::Creature_OnCollision);
}

// A player who dies on the doorstep arrives, and then the respawn takes the place away in the middle of its scene.
void DeliveryController::OnDestroy() {
    // Only a scene cut off midway needs undoing: before arrival nothing was changed, and after the
    // delivery FinishDelivery has restored the player.
    if (!isTriggered || isDelivered || !currentPlayer) return;
    currentPlayer->SetInvisible(*this, false);
    currentPlayer->ChangeMovementState(true);
    if (!CameraController::IsInstanceExist()) return;
    CameraController& camera = CameraController::Instance();
    // The camera is passed in place of this site, which is being destroyed and could not own the
    // movement.
    camera.SwingTo(playCameraOffset.localPosition, playCameraOffset.localEulerAngles, {}, camera);
}

void DeliveryController::Creature_OnCollision() {
    creature->SetIsTriggerCollisionEnabled(false);
}

void DeliveryController::PlayerCreature_OnCollision(Collider& other) {
    if (triggerCollider == &other && !isTriggered) Arrive();
}

void DeliveryController::Arrive() {
    // Set first, so that further collisions cannot start the scene again.
    isTriggered = true;
    // Must be read before OnArrived moves the camera, since the way back leads to this offset.
    playCameraOffset = CameraController::Instance().OffsetLocation();
    if (aimArrow)
        hideAimArrowAnimationInfo.Setup(Tweens::Scale(aimArrow, 0.f, hideAimArrowAnimationInfo.duration), this);

    ClearTheStage();

    // Nothing may kill a player who cannot run.
    currentPlayer->SetInvisible(*this, true);
    currentPlayer->ChangeMovementState(false);
    currentPlayer->GetCreature().StartWalkAnimations();
    TurnPlayerTowards(*currentPlayer, Owner().Position(), rotatePlayerAnimationInfo, *this);
    // Set up before OnArrived, so that it also ends a scene that waits for an event in vain.
    Later(LONGEST_SCENE, [this] { FinishDelivery(); });
    OnArrived();
}

// The counter and the hunters would cover the scene, which ends the level anyway.
void DeliveryController::ClearTheStage() {
    const Level* level = LevelManager::Instance().CurrentLevel();
    if (!level || level->IsInfinite()) return;
    if (level->ScoreCanvas()) level->ScoreCanvas()->Hide(false);
    for (EnemyCreature* enemy : Scenes::FindAll<EnemyCreature>()) {
        if (enemy->IsHunter()) enemy->LevelEnded(true);
    }
}

void DeliveryController::MoveCamera(const Location& offset) {
    CameraController::Instance().SwingTo(offset.localPosition, offset.localEulerAngles, cameraAnimationInfo, this);
}

void DeliveryController::Later(float seconds, Action action) {
    Tweens::Sequence(this).Interval(seconds).Call(std::move(action)).BindTo(currentPlayer);
}

void DeliveryController::ListenToPlayer(std::function<void(int)> handler) {
    // Without a sender nothing is registered, and a scene that depends on clip events ends through
    // the timer.
    if (AnimationEventSender* sender = currentPlayer->GetAnimationEventSender())
        sender->OnEvent.Add(this, std::move(handler));
}

void DeliveryController::FinishDelivery() {
    // The exchange turns later calls into no-ops, such as the timer's after a scene that ended by
    // itself.
    if (std::exchange(isDelivered, true) || !currentPlayer) return;
    if (AnimationEventSender* sender = currentPlayer->GetAnimationEventSender()) sender->OnEvent.Remove(this);
    currentPlayer->SetInvisible(*this, false);
    ReleasePlayer(*currentPlayer);
    SetIsAim(false);

    Level* level = LevelManager::Instance().CurrentLevel();
    // The player is already free here, so without an active level only the score and the camera's
    // return are skipped.
    if (!level || !level->IsLevelActive()) return;
    // Passes just what is missing for the win: 10 needed and 4 consumed give 6, while 12 consumed
    // would give -2, which becomes 0.
    level->UpdateScore(std::max(level->CurrentCreatureChunk()->CreaturesEatenForWin() - level->CreaturesConsumed(), 0));
    if (!level->IsCompleted()) MoveCamera(playCameraOffset);
}

const std::vector<Handle<ObjectInArm>>& DeliveryController::CarriedObjects() const {
    return currentPlayer->ObjectsInArms();
}

void DeliveryController::Validate(Faults& faults) const {
    faults.Require(static_cast<bool>(triggerCollider), "triggerCollider is missing");
}

}  // namespace game
