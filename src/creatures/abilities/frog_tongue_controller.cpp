/*
 * Runs a catch as a chain of tweens: Shoot flies the tongue out, DragBack pulls the enemy in and
 * Swallow kills it, after which a pause leads to ShootAtNext. The trigger callbacks keep the queue
 * enemiesToAttack, and canInteract stays false from the shot to the end of the pause, so that one
 * catch runs at a time. A tween step that finds the target gone calls AbandonShot, which leads
 * into the same pause. The rest poses have to be recorded before a shot, because the tweens and
 * ReturnToRest read them.
 */
#include "creatures/abilities/frog_tongue_controller.h"

#include <utility>

#include "core/extensions/lists.h"
#include "core/level/level.h"
#include "core/level/level_manager.h"
#include "core/transitions/level_transition_controller.h"
#include "creatures/creature/creature.h"
#include "creatures/creature/part_lists.h"
#include "creatures/enemy/enemy_creature.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "interface/hud/game/game_window.h"
#include "world/spawning/enemy_spawner.h"

namespace game {

REGISTER(FrogTongueController);

namespace {

// The mark is a sibling with the part's local pose, so it goes on moving with the parent while the
// part itself is away or detached.
SceneObject& MarkRestPose(std::string name, const SceneObject& part) {
    SceneObject& mark = SceneObject::Create(std::move(name), part.Parent());
    Location(part).ApplyLocalLocationImmediately(mark);
    return mark;
}

// Null counts as not catchable, so callers may pass an enemy that is gone.
bool IsCatchable(const EnemyCreature* enemy) {
    return enemy && enemy->IsActiveEnemy() && enemy->IsAlive() && enemy->GetCreature().IsVisible();
}

}  // namespace

void FrogTongueController::OnCreate() {
    SetAllEnabled(triggers, false);
    // Kept because Clear sets the scale to zero and GameWindow_OnJoystick has to bring the
    // authored one back.
    tongueScale = tongue->LocalScale();
}

void FrogTongueController::OnStart() {
    GameWindow::OnJoystick.Add(this, &Self::GameWindow_OnJoystick);
    LevelManager::OnLevelEnded.Add(this, &Self::Clear);
    Level::OnRestart.Add(this, [this] {
        Clear();
        // The handler removes itself on its first real input, so a restart has to subscribe it
        // again.
        GameWindow::OnJoystick.Add(this, &Self::GameWindow_OnJoystick);
    });

    if (LevelTransitionController::IsInstanceExist() && LevelTransitionController::Instance().IsTransitionNow()) {
        LevelTransitionController::OnNewPlayerSetted.Add(this, &Self::SetupPlayerTongueInfo);
    } else {
        SetupPlayerTongueInfo();
    }
}

void FrogTongueController::SetupPlayerTongueInfo() {
    // Several paths lead here; only the first records, so a pose from the middle of a shot cannot
    // replace the rest pose.
    if (startPoint) return;
    startPoint = MarkRestPose("TongueStartPoint", *tongue);
    rotatePartPoint = MarkRestPose("RotatePartPoint", *rotatePart);
    rotatePartParent = rotatePart->Parent();
}

void FrogTongueController::GameWindow_OnJoystick(Vector2 input) {
    if (Length(input) <= 0.f) return;
    GameWindow::OnJoystick.Remove(this);
    SetupPlayerTongueInfo();
    tongue->SetLocalScale(tongueScale);
    SetAllEnabled(triggers, true);
}

void FrogTongueController::OnUpdate() {
    // While detached, the part no longer follows its parent, so its position comes from the mark;
    // its rotation stays as aimed.
    if (rotatePartPoint) rotatePart->SetPosition(rotatePartPoint->Position());
}

void FrogTongueController::OnDestroy() {
    ReleaseTarget();
    // During a shot the part hangs outside the hierarchy and would not be destroyed along with its
    // former parent.
    Destroy(rotatePart);
}

void FrogTongueController::OnTriggerEnter(Collider& other) {
    EnemyCreature* enemy = EnemySpawner::Instance().TryGetEnemy(other);
    if (!enemy || !startPoint) return;
    // Queued even if it cannot be shot at now; ShootAtNext filters the queue when the pause ends.
    enemiesToAttack.emplace_back(enemy);
    if (canInteract && IsCatchable(enemy)) Shoot(*enemy);
}

void FrogTongueController::OnTriggerExit(Collider& other) {
    if (EnemyCreature* enemy = EnemySpawner::Instance().TryGetEnemy(other))
        Extensions::RemoveFirst(enemiesToAttack, enemy);
}

void FrogTongueController::ShootAtNext() {
    canInteract = true;
    std::erase_if(enemiesToAttack, [](const Handle<EnemyCreature>& enemy) { return !IsCatchable(enemy); });
    if (!enemiesToAttack.empty()) Shoot(*enemiesToAttack.front());
}

void FrogTongueController::Shoot(EnemyCreature& enemy) {
    target = enemy;
    canInteract = false;
    enemy.ToggleColliders(false);
    enemy.GetCreature().OnVisibleChanged.Add(this, &Self::Target_OnVisibleChanged);

    const Vector3 direction = Normalized(enemy.Owner().Position() - rotatePart->Position());
    // Without a parent the part keeps its aim when the body turns; ReturnToRest attaches it again.
    rotatePart->SetParent(nullptr);
    rotatePart->SetRotation(LookRotation(direction));
    tongue->SetRotation(FromToRotation(UP, direction));

    // Both ends are read anew at each step, so the tongue keeps up when frog or enemy moves: at
    // share 0.5 it is midway between their current places.
    const auto reach = [this](float share) {
        if (!target) return AbandonShot();
        tongue->SetPosition(Lerp(startPoint->Position(), target->Owner().Position() + shootOffset, share));
    };
    fallOutTongue.Setup(Tweens::Value(this, 0.f, 1.f, fallOutTongue.duration, reach), &tongueAttackAnimationId)
        .OnComplete([this] { DragBack(); });
}

void FrogTongueController::DragBack() {
    if (!target) return;
    target->GetCreature().SetIsMoveAndRotateEnabled(false);
    const Vector3 aim = target->Owner().Position() + shootOffset;
    tongue->SetPosition(aim);
    // Measured with the tongue already on the aim, so the catch does not jump when the pull
    // begins. With the enemy at x 5 and endPoint at x 4 the grip is 1, and once endPoint is at 2
    // the enemy is put at 3.
    const Vector3 grip = target->Owner().Position() - endPoint->Position();

    const auto pull = [this, aim, grip](float share) {
        if (!target) return AbandonShot();
        tongue->SetPosition(Lerp(aim, startPoint->Position(), share));
        target->Owner().SetPosition(endPoint->Position() + grip);
    };
    returnTongue.Setup(Tweens::Value(this, 0.f, 1.f, returnTongue.duration, pull), &tongueAttackAnimationId)
        .OnComplete([this] { Swallow(); });
}

void FrogTongueController::Swallow() {
    if (!target) return;
    // ReleaseTarget empties target, so the reference is taken before it.
    EnemyCreature& prey = *target;
    ReturnToRest();
    ReleaseTarget();
    animator->SetTrigger(EAT_ANIMATOR_KEY_NAME);
    PauseBeforeNextShot();
    // Comes last: the catch is already released and unsubscribed, so a visibility change caused by
    // its death cannot start AbandonShot.
    prey.ForceKill();
}

void FrogTongueController::Target_OnVisibleChanged() {
    if (!IsCatchable(target)) AbandonShot();
}

void FrogTongueController::AbandonShot() {
    ReturnToRest();
    ReleaseTarget();
    PauseBeforeNextShot();
}

void FrogTongueController::PauseBeforeNextShot() {
    Tweens::After(&delayAttackAnimationId, delayAfterAttack, [this] { ShootAtNext(); });
}

void FrogTongueController::ReleaseTarget() {
    const Handle<EnemyCreature> caught = std::exchange(target, nullptr);
    // Removes every entry of the catch, whereas OnTriggerExit removes just one.
    std::erase(enemiesToAttack, caught);
    if (!caught) return;
    caught->GetCreature().OnVisibleChanged.Remove(this);
    caught->GetCreature().SetIsMoveAndRotateEnabled(true);
    if (caught->IsActiveEnemy()) caught->ToggleColliders(true);
}

void FrogTongueController::ReturnToRest() {
    // Killed first, or the running tween would move the tongue away again at its next step.
    Tweens::Kill(&tongueAttackAnimationId);
    if (!startPoint) return;
    rotatePart->SetParent(rotatePartParent);
    Location(*rotatePartPoint).ApplyLocalLocationImmediately(*rotatePart);
    tongue->SetPositionAndRotation(startPoint->Position(), startPoint->Rotation());
}

void FrogTongueController::Clear() {
    // Without this a pending pause could still end in ShootAtNext after the reset.
    Tweens::Kill(&delayAttackAnimationId);
    SetAllEnabled(triggers, false);
    ReturnToRest();
    ReleaseTarget();
    tongue->SetLocalScale(ZERO);
    enemiesToAttack.clear();
    canInteract = true;
}

void FrogTongueController::Validate(Faults& faults) const {
    faults.Require(animator && rotatePart && tongue && endPoint,
                   "animator, rotatePart, tongue and endPoint are needed");
    faults.Require(!triggers.empty(), "the tongue needs a zone");
}

}  // namespace game
