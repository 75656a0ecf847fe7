/*
 * Moves a creature by dashes along its facing while it turns towards the wanted direction.
 * ChangeDirection tries a dash, the base class triggers it and calls back StartDash, and the push
 * is then either one force or a velocity curve played over physics steps. impulseNow bars a new
 * dash until EndDash; countSmoothDash does so until the curve is done, which may be later.
 */
#include "creatures/dashing/impulse_moving_creature.h"

#include "creatures/animation/enter_exit_behaviour.h"
#include "creatures/creature/movement_type.h"
#include "engine/physics/body.h"

namespace game {

REGISTER(ImpulseMovingCreature);

namespace {

constexpr float SPEED_PER_PUSH = 30.f;
constexpr float LOST_DASH_SECONDS = 2.f;

}  // namespace

void ImpulseMovingCreature::OnCreate() {
    DashingCreature::OnCreate();
    startY = Rigidbody()->Position().y;
}

void ImpulseMovingCreature::ChangeDirection(Vector3 direction) {
    if (Approximately(direction, ZERO) || !IsMoveAndRotateEnabled()) return;
    TryDash();
    Move(IdleSpeed());
    if (GetMovementType() == MovementType::Physics) {
        Rigidbody()->SetRotation(TurnedTowards(Rigidbody()->Rotation(), direction));
    } else {
        Owner().SetRotation(TurnedTowards(Owner().Rotation(), direction));
        InitializePositionAndForwardRotation();
    }
}

void ImpulseMovingCreature::TryDash() {
    if (countSmoothDash || isMoveByExternalControllers || impulseNow) return;
    if (!IsMoveAndRotateEnabled() || !IsReadyToDash()) return;
    // Set before the trigger, since without a container TriggerDash calls StartDash at once.
    impulseNow = true;
    timeOutsideDashState = 0.f;
    TriggerDash();
}

void ImpulseMovingCreature::StartDash() {
    if (impulseType == ImpulseMovementTypes::Permanent) return Rigidbody()->AddForce(DashVector());
    countSmoothDash = true;
    currentFixedTime = 0.f;
}

void ImpulseMovingCreature::EndDash() {
    impulseNow = false;
}

Vector3 ImpulseMovingCreature::DashVector() const {
    const float multiplier = SpeedMultiplierEatCreatures() * ExternalSpeedMultiplier();
    // A default speed of 60 with multipliers of 1.5 and 1 gives 60 * 1.5 / 30 = 3 along the
    // facing.
    return Owner().Forward() * (DefaultSpeed() * multiplier / SPEED_PER_PUSH);
}

void ImpulseMovingCreature::UpdateObject(float deltaTime) {
    DashingCreature::UpdateObject(deltaTime);
    CountPause();
    if (impulseNow) RecoverFromLostDash(deltaTime);
}

// Nothing else would end a dash whose state is missing or was never entered.
void ImpulseMovingCreature::RecoverFromLostDash(float deltaTime) {
    const EnterExitBehaviour* state = DashState();
    // Time in the state does not count, but time before and after it adds up until the next
    // TryDash resets it.
    if (state && state->IsInState()) return;
    timeOutsideDashState += deltaTime;
    if (timeOutsideDashState > LOST_DASH_SECONDS) FinishDash();
}

void ImpulseMovingCreature::FixedUpdateObject(float fixedDeltaTime) {
    DashingCreature::FixedUpdateObject(fixedDeltaTime);
    if (countSmoothDash) ApplySmoothDash(fixedDeltaTime);
    KeepHeight();
}

void ImpulseMovingCreature::ApplySmoothDash(float fixedDeltaTime) {
    const float duration = velocityMoveInfo.duration;
    currentFixedTime += fixedDeltaTime;
    // A duration of zero reads the end of the curve, and the line that updates countSmoothDash
    // then stops after this one step.
    const float progress = duration > 0.f ? currentFixedTime / duration : 1.f;
    Rigidbody()->SetVelocity(DashVector() * velocityAnimationCurve.Evaluate(progress));
    // With a duration of 0.05 and steps of 0.02 the velocity is set at 0.02, 0.04 and 0.06, so the
    // last progress is 1.2 and the curve is read past 1.
    countSmoothDash = currentFixedTime < duration;
}

void ImpulseMovingCreature::KeepHeight() {
    const Vector3 position = Rigidbody()->Position();
    // Holds the height the body had in OnCreate, and writes only when it has changed.
    if (position.y != startY) Rigidbody()->SetPosition({position.x, startY, position.z});
}

void ImpulseMovingCreature::Validate(Faults& faults) const {
    DashingCreature::Validate(faults);
    faults.Require(Rigidbody(), "a dasher needs a rigidbody");
    // The dash acts through the body's force and velocity, so other movement types pass only if
    // something else moves the creature and TryDash refuses to dash.
    faults.Require(isMoveByExternalControllers || GetMovementType() == MovementType::Physics,
                   "only a Physics mover can dash");
}

}  // namespace game
