/*
 * Carries the player onto a stone and down again on two splines that are refitted for each jump.
 * UpdateController starts the jump up when a free player near the stone steers at it; the base
 * class then waits for a new direction or the level's end and calls LeavePerch, which leads to
 * JumpDown. The state returns to None at the landing, and a new jump also needs movement to be
 * unlocked, which Land does a moment later.
 */
#include "world/controllers/climbing/stone_jump_controller.h"

#include "core/audio/audio_manager.h"
#include "core/audio/sound_types.h"
#include "core/extensions/vectors.h"
#include "core/math/custom_math.h"
#include "creatures/creature/creature.h"
#include "creatures/player/player.h"
#include "engine/spline/spline.h"
#include "world/controllers/player_takeover.h"

namespace game {

REGISTER(StoneJumpController);

void StoneJumpController::Initialize(Player& player) {
    PerchController::Initialize(player);
    // The base class has already stopped any ride, so no late completion can overwrite this state.
    currentStoneState = StoneState::None;
    ChangeStoneJumpSettings(SettingsFor(player, overridenStoneJumpSettings, defaultStoneJumpSettings));
}

void StoneJumpController::UpdateController(Vector3 playerHeadPosition) {
    if (currentStoneState != StoneState::None) return;
    const Vector3 centre = centerStoneTransform->Position();
    // The reach follows the x scale: a radius of 2 on a stone scaled by 1.5 gives 3.
    const bool isNear = Length(Extensions::OnGround(centre - playerHeadPosition)) < radius * Owner().LocalScale().x;
    if (isNear && IsSteeringAt(centre, playerHeadPosition)) StartJump();
}

void StoneJumpController::StartJump() {
    AudioManager::Play(ConstantSoundType::StartJumpFromGroundToStone);
    AudioManager::Play(ConstantSoundType::EndJumpFromGroundToStone);
    currentStoneState = StoneState::JumpUp;
    TakePlayer();

    Spline& path = *currentStoneJumpSettings->jumpUpSpline;
    const Vector3 start = currentPlayer->Owner().Position();
    // JumpDown lands the player at this height again.
    startYPosition = start.y;
    // The path is swung to the player's side before its first point is pinned to the player;
    // turning it afterwards would carry that point away.
    RotateSpline(path, CustomMath::YAngleBetweenPoints(start, centerStoneTransform->Position()));
    path.SetPoint(0, start);

    TurnPlayerTowards(*currentPlayer, centerStoneTransform->Position(), rotatePlayerAnimationInfo, *this);
    currentPlayer->SetTriggerHash(JUMP_UP);
    Carry(path, 0.f, 1.f, currentStoneJumpSettings->jumpUpAnimationInfo).OnComplete([this] {
        currentPlayer->SetTriggerHash(STONE_IDLE);
        currentStoneState = StoneState::StoneIdle;
        Perch();
    });
}

void StoneJumpController::LeavePerch(std::optional<Vector3> direction) {
    constexpr float TOWARDS_THE_CAMERA = 30.f;
    // The angle runs from the landing spot to the stone, against the jump. A joystick heading of 0
    // therefore gives 180, and the player lands on the side the joystick points to.
    JumpDown(direction ? CustomMath::YAngle(-*direction) : TOWARDS_THE_CAMERA);
}

void StoneJumpController::JumpDown(float angle) {
    AudioManager::Play(ConstantSoundType::StartJumpFromStoneToGround);
    AudioManager::Play(ConstantSoundType::EndJumpFromStoneToGround);
    currentStoneState = StoneState::JumpDown;

    Spline& path = *currentStoneJumpSettings->jumpDownSpline;
    const Vector3 start = currentPlayer->Owner().Position();
    const int last = path.PointCount() - 1;
    RotateSpline(path, angle);
    // The landing point keeps its place on the ground and takes only the height of the take-off.
    // This follows the rotation, so it is the turned point that is read.
    path.SetPoint(last, Extensions::SetValues(path.Point(last), Extensions::KEEP, startYPosition));
    path.SetPoint(0, start);

    // Subtracting the heading towards the stone gives a point on the landing side. At 180 degrees
    // that is start + (0, 0, 1).
    TurnPlayerTowards(*currentPlayer, start - AngleAxis(angle, UP) * FORWARD, rotatePlayerAnimationInfo, *this);
    currentPlayer->SetTriggerHash(JUMP_DOWN);
    Carry(path, 0.f, 1.f, currentStoneJumpSettings->jumpDownAnimationInfo).OnComplete([this] {
        currentStoneState = StoneState::None;
        Land(currentPlayer->Owner().Forward());
    });
}

void StoneJumpController::RotateSpline(Spline& path, float newAngle) const {
    AimPath(path, centerStoneTransform->Position(), newAngle);
}

void StoneJumpController::Validate(Faults& faults) const {
    faults.Require(static_cast<bool>(centerStoneTransform), "centerStoneTransform is missing");
    const auto check = [&faults](const StoneJumpSettings& settings) {
        for (const Spline* path : {settings.jumpUpSpline.Get(), settings.jumpDownSpline.Get()}) {
            // The first and last points are set separately, so a path needs at least two.
            faults.Require(path && path->PointCount() > 1, "a stone needs a way up and a way down");
        }
    };
    check(defaultStoneJumpSettings);
    std::ranges::for_each(overridenStoneJumpSettings, check);
}

}  // namespace game
