/*
 * Polls a started level until its goal is met, then runs the finish. PreCompleteLevel starts the
 * chunk's finish animation and camera move, and each reports whether it will call CompleteLevel
 * later. If neither will, CompleteLevel runs at once; if both will, the first to arrive completes
 * the level and the other does nothing. The two flags only go from false to true until Initialize
 * clears them.
 */
#include "core/level/systems/check_complete_level_component_system.h"

#include "core/camera/camera_controller.h"
#include "core/level/level.h"
#include "core/modes/bonus/bonus_level_controller.h"
#include "creatures/animation/animation_event_sender.h"
#include "creatures/creature/creature.h"
#include "creatures/player/player.h"
#include "engine/tween/tweens.h"
#include "interface/hud/world/base_score_canvas.h"
#include "world/chunks/components/finish_camera_movement_component.h"
#include "world/chunks/components/play_finish_animation_component.h"
#include "world/chunks/creature_chunk.h"

namespace game {

REGISTER(CheckCompleteLevelComponentSystem);

namespace {

// The location and the animation refer into the component, so a shot must not outlive it.
struct FinishShot {
    bool isUsed;
    const Location& location;
    const AnimationInfo* animation;
    bool isFacingPlayer;
};

// Picks one of the component's two sets of settings. A null animation makes MoveCameraTo place the
// camera directly instead of swinging it.
FinishShot ShotOf(const FinishCameraMovementComponent& move, bool isTimedBonus) {
    if (isTimedBonus) {
        return {move.isNeedOffsetLocationForFinishBonusLevel, move.cameraOffsetLocationForFinishBonusLevel,
                move.isNeedOverrideAnimationInfoBonus ? &move.bonusAnimationInfo : nullptr,
                move.isNeedRotateFaceToPlayerOnBonusLevel};
    }
    return {move.isNeedOffsetLocationForFinish, move.cameraOffsetLocationForFinish,
            move.isNeedOverrideAnimationInfo ? &move.animationInfo : nullptr, move.isNeedRotateFaceToPlayer};
}

}  // namespace

void CheckCompleteLevelComponentSystem::Initialize(CreatureChunk& chunk, Level& level) {
    BaseLevelComponentSystem::Initialize(chunk, level);
    isLevelEnded = false;
    isLevelCompleted = false;
    playFinishAnimationComponent = chunk.GetChunkComponent<PlayFinishAnimationComponent>();
    finishCameraMovementComponent = chunk.GetChunkComponent<FinishCameraMovementComponent>();
}

void CheckCompleteLevelComponentSystem::UpdateLevelComponent() {
    if (!isLevelEnded && currentLevel->IsLevelStarted() && currentLevel->IsCompleted()) PreCompleteLevel();
}

void CheckCompleteLevelComponentSystem::PreCompleteLevel() {
    // The flag is set and its old value tested in one step, so a second call cannot start the
    // animation and the camera move again.
    if (std::exchange(isLevelEnded, true)) return;
    currentLevel->ScoreCanvas()->Hide(false);
    // Both calls are made before the test, because joining them in one condition would skip the
    // camera move whenever the animation already waits.
    const bool waitsForAnimation = PlayFinishAnimation();
    const bool waitsForCamera = MoveFinishCamera();
    if (!waitsForAnimation && !waitsForCamera) CompleteLevel();
}

void CheckCompleteLevelComponentSystem::CompleteLevel() {
    if (std::exchange(isLevelCompleted, true)) return;
    // CompleteLevel can be called without PreCompleteLevel, and this keeps a later update from
    // starting the finish of a completed level.
    isLevelEnded = true;
    currentLevel->CompleteLevel();
}

bool CheckCompleteLevelComponentSystem::PlayFinishAnimation() {
    const PlayFinishAnimationComponent* finish = playFinishAnimationComponent;
    // Without a sender no animation event could complete the level, so the answer is false and the
    // level does not wait for one.
    if (!finish || !player->GetAnimationEventSender()) return false;

    if (finish->isNeedDisableObjectInArm) {
        Tweens::After(this, finish->delayToDisableObjectInArmAfterFinish,
                      [this] { player->DisableSceneObjectInArm(); });
    }
    Tweens::After(this, finish->delayBeforeFinishAnimation, [this, sendsCompletion = finish->sendCompleteLevelEvent] {
        // Subscribing only now, after the delay and just before the animation starts, keeps
        // earlier animation events from completing the level.
        if (sendsCompletion)
            player->GetAnimationEventSender()->OnEvent.Add(this, &CheckCompleteLevelComponentSystem::CompleteLevel);
        player->PlayFinishAnimation();
    });
    return finish->sendCompleteLevelEvent;
}

bool CheckCompleteLevelComponentSystem::MoveFinishCamera() {
    const FinishCameraMovementComponent* move = finishCameraMovementComponent;
    if (!move) return false;
    const FinishShot shot = ShotOf(*move, BonusLevelController::IsBonusLevelAfterLevelEnd());
    if (!shot.isUsed) return false;

    MoveCameraTo(shot.location, shot.animation, shot.isFacingPlayer);
    if (move->sendCompleteLevelEvent) Tweens::After(this, move->delayBeforeFinishLevel, [this] { CompleteLevel(); });
    return move->sendCompleteLevelEvent;
}

void CheckCompleteLevelComponentSystem::MoveCameraTo(Location target, const AnimationInfo* animation,
                                                     bool isFacingPlayer) {
    Vector3 angles = target.localEulerAngles;
    if (isFacingPlayer) {
        const float heading = player->Owner().LocalEulerAngles().y;
        // The sideways offset is dropped and the rest is turned with the player. At a heading of
        // 180 an offset of (2, 3, 4) becomes (0, 3, -4), and an authored y angle of 10 becomes
        // 190.
        target.localPosition = AngleAxis(heading, UP) * Vector3(0.f, target.localPosition.y, target.localPosition.z);
        angles.y += heading;
    }

    CameraController& camera = CameraController::Instance();
    if (animation) return camera.SwingTo(target.localPosition, angles, *animation, this);
    camera.SetOffsetLocation(target);
    camera.SetAngle(angles);
}

}  // namespace game
