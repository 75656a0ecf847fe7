/*
 * Holds what climbing a tree and jumping onto a stone share: judging whether the player steers at
 * a point, taking control, carrying the player along a spline, and giving control back. A derived
 * class calls TakePlayer, then Carry, then Perch on arrival; a new joystick direction or the
 * level's end calls its LeavePerch, which should finish with Land. Rides and delays are keyed to
 * the controller, so LetGo can stop them together at any stage.
 */
#include "world/controllers/climbing/perch_controller.h"

#include <cmath>
#include <utility>

#include "core/camera/camera_controller.h"
#include "core/extensions/vectors.h"
#include "core/level/level_manager.h"
#include "core/math/custom_math.h"
#include "creatures/creature/creature.h"
#include "creatures/player/player.h"
#include "engine/spline/spline.h"
#include "engine/tween/tweens.h"
#include "interface/hud/game/game_window.h"

namespace game {

void PerchController::OnCreate() {
    BaseGroundController::OnCreate();
    GameWindow::OnJoystick.Add(this, &PerchController::GameWindow_OnJoystick);
    LevelManager::OnLevelEnded.Add(this, &PerchController::LevelManager_OnLevelEnded);
}

void PerchController::Initialize(Player& player) {
    LetGo();
    BaseGroundController::Initialize(player);
    // A direction left from before does not count as steering until the joystick reports again.
    currentJoyStickDirection = ZERO;
    isLevelEnded = false;
}

const std::string& PerchController::TemplatePathOf(const Player& player) {
    return player.PlayerTemplatePath();
}

bool PerchController::IsSteeringAt(Vector3 point, Vector3 head) const {
    if (isLevelEnded || Length(currentJoyStickDirection) <= 0.f) return false;
    if (!currentPlayer || !currentPlayer->GetCreature().IsMoveAndRotateEnabled()) return false;
    const float miss = CustomMath::YAngle(currentJoyStickDirection) - CustomMath::YAngleBetweenPoints(head, point);
    return std::abs(miss) < maxJoystickAndMonkeyAngleDistance;
}

void PerchController::GameWindow_OnJoystick(Vector2 input) {
    const Vector3 direction(input.x, 0.f, input.y);
    // The direction is stored even when nobody is perched, so a stick held since the approach is
    // not new on arrival. Letting go changes it to zero, which is ignored; pushing the same way
    // again then counts as new and ends the wait.
    const bool isNew = direction != std::exchange(currentJoyStickDirection, direction);
    if (!isPerched || !isNew || Approximately(direction, ZERO)) return;
    isPerched = false;
    LeavePerch(direction);
}

void PerchController::LevelManager_OnLevelEnded() {
    isLevelEnded = true;
    // A player still on the way up is not perched yet. Perch sees isLevelEnded on arrival and
    // sends that player down.
    if (std::exchange(isPerched, false)) LeavePerch(std::nullopt);
}

void PerchController::TakePlayer() {
    isHolding = true;
    InvokePlayerEnter();
    CameraController::IsYFollowEnabled = false;
    currentPlayer->ChangeMovementState(false);
}

// The path is captured by reference and must outlive the tween. A `from` above `to` travels it
// backwards.
Tween PerchController::Carry(Spline& path, float from, float to, const AnimationInfo& timing, Action onStep) {
    const auto step = [this, &path, onStep = std::move(onStep)](float percent) {
        currentPlayer->MovePosition(path.PositionAt(percent));
        if (onStep) onStep();
    };
    return timing.Setup(Tweens::Value(currentPlayer, from, to, timing.duration, step), this).OnPhysicsSteps();
}

void PerchController::Perch() {
    if (isLevelEnded) return LeavePerch(std::nullopt);
    isPerched = true;
}

void PerchController::Land(Vector3 forward) {
    constexpr float SETTLE_SECONDS = 0.05f;  // the body reaches the last point of its path while still kinematic
    ShowPlayer();
    currentPlayer->GetCreature().StartWalkAnimations(forward);
    // Movement is still locked during this wait although isHolding is already false; the sequence
    // under this key is what tells LetGo so.
    Tweens::Sequence(this)
        .Interval(SETTLE_SECONDS)
        .Call([this] { currentPlayer->ChangeMovementState(true); })
        .BindTo(currentPlayer);
}

void PerchController::ShowPlayer() {
    if (!std::exchange(isHolding, false)) return;
    InvokePlayerExit();
    CameraController::IsYFollowEnabled = true;
}

// A tile that is laid anew or destroyed must not keep the player locked, or hidden.
void PerchController::LetGo() {
    // Both signs of a lock are read before the next lines clear them. Tweens count too, because a
    // controller may lock movement without TakePlayer, as TreeController does for shaking and
    // breaking.
    const bool isLocking = isHolding || Tweens::Exists(this);
    Tweens::Kill(this);
    isPerched = false;
    ShowPlayer();
    if (isLocking && currentPlayer) currentPlayer->ChangeMovementState(true);
}

void PerchController::AimPath(Spline& path, Vector3 centre, float heading) {
    SceneObject& object = path.Owner();
    const Vector3 approach = Extensions::OnGround(centre - object.Position());
    // A path that approaches at 30 degrees and should approach at 90 is turned by 60. If its
    // object stands on the centre there is no approach to measure, so its own facing is used.
    const float current = Approximately(approach, ZERO) ? object.EulerAngles().y : CustomMath::YAngle(approach);
    object.RotateAround(centre, UP, heading - current);
}

}  // namespace game
