/*
 * Moves and turns a creature in the way its movementType asks for. ChangeDirection takes the
 * steering: a transform mover advances its own copy of the pose and writes it to the object, a
 * physics mover pushes its body, and a navigation mover hands the vector to its agent. For the
 * last two, the update methods derive the animation from the resulting motion.
 * SetIsMoveAndRotateEnabled blocks the first two and discards the cached pose, which a transform
 * mover's next step reads again from the object.
 */
#include "core/extensions/vectors.h"
#include "core/flow/game_manager.h"
#include "creatures/creature/creature.h"
#include "creatures/creature/movement_type.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/physics/body.h"

namespace game {

void Creature::UpdateObject(float deltaTime) {
    if (!isNeedUpdate) return;
    if (movementType == MovementType::NavMesh) {
        AnimateTravel(Owner().Position());
        AnimateTurn(Owner().Forward());
    } else if (movementType == MovementType::Transform && isNeedChangeDirection) {
        FollowKeptDirection(deltaTime);
    }
}

void Creature::FixedUpdateObject(float) {
    if (!isNeedUpdate || !isAnimationAvailable || !isMoveAndRotateEnabled) return;
    if (movementType != MovementType::Physics) return;
    constexpr float STEPS_PER_UNIT = 1000.f;
    // Rounds to thousandths: a speed of 2.34567 is shown as 2.346.
    AnimateSpeed(Round(Length(rigidbody->Velocity()) * STEPS_PER_UNIT) / STEPS_PER_UNIT);
    AnimateTurn(Owner().Forward());
}

void Creature::DisableUpdateIfHidden() {
    // Only ever switches updates off; ForceEnableUpdate switches them on again.
    if (!IsEnabled()) isNeedUpdate = false;
}

void Creature::ChangeDirection(Vector3 direction) {
    switch (movementType) {
        case MovementType::Transform: MoveByTransform(direction); break;
        case MovementType::Physics: MoveByPhysics(direction); break;
        case MovementType::NavMesh:
            if (isVisible) navMeshAgent->SetDestination(direction);
            break;
        case MovementType::None: break;
    }
}

void Creature::MoveByTransform(Vector3 direction) {
    if (!isMoveAndRotateEnabled) return;
    if (Length(direction) < EPSILON) return Move(idleSpeed);

    // The step comes before the turn: it follows the old heading, and it reloads a discarded pose,
    // so that the turn starts from the object's real rotation.
    Move(currentSpeed);
    rotation = TurnedTowards(rotation, direction);
    forwardDirection = rotation * FORWARD;
    Owner().SetRotation(rotation);

    AnimateTurn(forwardDirection);
    if (isNeedChangeSpeedAnimationValue) AnimateTravel(currentPosition);
}

void Creature::MoveByPhysics(Vector3 direction) {
    if (!isMoveAndRotateEnabled) return;
    if (Length(direction) < EPSILON) return Move(idleSpeed);

    Move(currentSpeed);
    rigidbody->SetRotation(TurnedTowards(rigidbody->Rotation(), direction));
}

void Creature::Move(float moveSpeed) {
    if (!isMoveAndRotateEnabled) return;
    // With a base speed of 5, a slow-down of 0.3 and both multipliers at 1, the rate is 1 * (1 -
    // 0.3) * 5 = 3.5.
    const float rate = externalSpeedMultiplier * (speedMultiplierEatCreatures - slowDown) * moveSpeed;
    if (movementType == MovementType::Physics) {
        rigidbody->AddForce(Owner().Forward() * (rate * Time::Delta()));
        return;
    }
    if (!isCachedPositionAndRotationInitialized) InitializePositionAndForwardRotation();
    currentPosition += Extensions::OnGround(forwardDirection) * (rate * GameManager::DeltaTime());
    Owner().SetPosition(currentPosition);
}

// A rotationSpeed of 5 and an update of 0.02 s cover 0.1 of the remaining turn. The callers keep
// out vectors shorter than EPSILON, which give no usable heading.
Quaternion Creature::TurnedTowards(const Quaternion& from, Vector3 direction) const {
    return Slerp(from, LookRotation(Normalized(direction)), rotationSpeed * Time::Delta());
}

void Creature::KeepMovingInDirection(Vector3 direction, float duration) {
    keepingDirection = direction;
    changeDirectionDuration = duration;
    changeDirectionTime = 0.f;
    isNeedChangeDirection = true;
}

void Creature::FollowKeptDirection(float deltaTime) {
    // Steering precedes the count, so even a duration of 0 gives one update; 0.5 s at 0.2 s per
    // update gives three.
    ChangeDirection(keepingDirection);
    changeDirectionTime += deltaTime;
    if (changeDirectionTime >= changeDirectionDuration) StopKeepingDirection();
}

void Creature::InitializePositionAndForwardRotation() {
    // Resetting lastPosition and the turn as well keeps a teleport from showing as a burst of
    // speed or a twist of the body.
    lastPosition = currentPosition = Owner().Position();
    forwardDirection = Owner().Forward();
    rotation = Owner().Rotation();
    turn.Reset(forwardDirection);
    isCachedPositionAndRotationInitialized = true;
}

Vector3 Creature::CurrentPosition() const {
    const bool hasOwnCopy = movementType == MovementType::Transform && isCachedPositionAndRotationInitialized;
    return hasOwnCopy ? currentPosition : Owner().Position();
}

void Creature::MovePosition(Vector3 position) {
    rigidbody->MovePosition(position);
}

void Creature::ForceMoveToPositionWithAnimation(Vector3 position, float rotateSpeed, Vector3 lookAt) {
    // Taken from the body first, so that AnimateTravel measures this step alone.
    lastPosition = rigidbody->Position();
    const Vector3 heading = Normalized(lookAt - lastPosition);
    rigidbody->MovePosition(position);
    AnimateTravel(position);
    if (rotateSpeed <= 0.f) return;

    const Quaternion turned = Slerp(rigidbody->Rotation(), LookRotation(heading), Time::FixedDelta() * rotateSpeed);
    rigidbody->SetRotation(turned);
    AnimateTurn(turned * FORWARD);
}

void Creature::FixToggleNavAgent(bool isEnabled) {
    if (!navMeshAgent) return;
    navMeshAgent->SetEnabled(!isEnabled);
    navMeshAgent->SetEnabled(isEnabled);
}

void Creature::SetIsMoveAndRotateEnabled(bool isEnabled) {
    if (rigidbody) {
        // Applied even when the state is unchanged, so the body is brought into line before the
        // early return.
        rigidbody->SetConstraints({.positionY = isEnabled, .rotationX = true, .rotationZ = true});
        rigidbody->SetKinematic(!isEnabled);
    }
    if (isEnabled == isMoveAndRotateEnabled) return;
    StopBody();
    isMoveAndRotateEnabled = isEnabled;
    // Whoever locks a creature may move it meanwhile.
    isCachedPositionAndRotationInitialized = false;
}

void Creature::StopBody() {
    if (rigidbody) rigidbody->SetVelocity(ZERO);
}

void Creature::SetCurrentSpeed(float value) {
    currentSpeed = value;
    if (navMeshAgent) navMeshAgent->SetSpeed(value);
}

void Creature::SetSlowDownRate(float value) {
    slowDown = value;
    if (movementType == MovementType::NavMesh && navMeshAgent) navMeshAgent->SetSpeed(currentSpeed - value);
}

}  // namespace game
