/*
 * Turns the time of each controller tick into an angle and a radius, and places the object from
 * them. OnCreate settles the starting angle and radius, and the first update after Initialize
 * caches the rotation, the centre and the position. Stop only clears the flag that guards Move, so
 * the lap time runs on while the object stands.
 */
#include "world/props/circular_movement.h"

#include "core/flow/game_manager.h"
#include "engine/physics/body.h"

namespace game {

REGISTER(CircularMovement);

void CircularMovement::OnCreate() {
    BaseGroundController::OnCreate();
    // CenterPosition below reads through this handle, so the component removes itself before
    // getting there.
    if (!center) return Destroy(this);

    if (isPhysicsMovement) movedRigidbody = Owner().GetComponent<Body>();
    const Vector3 away = Owner().Position() - CenterPosition();
    // The z comes first to match the cosine on x and the sine on z in Move. An object straight
    // towards +z from the centre gets 90 degrees.
    if (useBeginPosition) angleOffset = std::atan2(away.z, away.x) * RADIANS_TO_DEGREES;
    if (useBeginAngle) beginAngle = Owner().EulerAngles().y;
    currentRadius = radius;
}

void CircularMovement::Initialize(Player& player) {
    BaseGroundController::Initialize(player);
    isCachedValuesInitialized = false;
}

void CircularMovement::UpdateController(Vector3) {
    UpdateObject(GameManager::DeltaTime());
}

void CircularMovement::UpdateObject(float deltaTime) {
    if (!center) return;
    if (!std::exchange(isCachedValuesInitialized, true)) {
        RefreshCache();
        UpdateObject(deltaTime);
    }
    AdvanceLap(deltaTime);
    if (useDynamicRadius) AdvanceRadius(deltaTime);
    if (canMove) Move();
}

void CircularMovement::RefreshCache() {
    cachedEulerAngles = Owner().EulerAngles();
    cachedCenterPosition = CenterPosition();
    cachedPosition = Owner().Position();
    // Move writes only x and z, so the height set here holds until the next refresh.
    cachedPosition.y = cachedCenterPosition.y;
}

void CircularMovement::AdvanceLap(float deltaTime) {
    // A lap shows its full factor of 1 for one step and the next step restarts it, dropping any
    // overshoot. With a duration of 2 and steps of 0.5 the time runs 0.5, 1, 1.5, 2, 0.
    if (angleFactorTime >= angleDuration) {
        angleFactorTime = 0.f;
        currentAngleFactor = 0.f;
        return;
    }
    angleFactorTime += deltaTime;
    currentAngleFactor = angleFactorTime >= angleDuration ? 1.f : angleCurve.Evaluate(angleFactorTime / angleDuration);
}

void CircularMovement::AdvanceRadius(float deltaTime) {
    // The factor falls from 1 straight to 0, so the curve must end at the value it begins with, or
    // the radius jumps.
    radiusFactor = radiusFactor >= 1.f ? 0.f : std::min(radiusFactor + deltaTime / maxRadiusDuration, 1.f);
    currentRadius = Lerp(radius, maxRadius, maxRadiusCurve.Evaluate(radiusFactor));
}

void CircularMovement::Move() {
    const float angle = CurrentAngle();
    if (isCachedAngles) cachedEulerAngles.y = -angle - beginAngle;
    if (isCachedPosition) {
        const Vector3 middle = isCachedCenterPosition ? cachedCenterPosition : CenterPosition();
        cachedPosition.x = middle.x + currentRadius * std::cos(angle * DEGREES_TO_RADIANS);
        cachedPosition.z = middle.z + currentRadius * std::sin(angle * DEGREES_TO_RADIANS);
    }
    if (movedRigidbody) {
        if (isNeedRotate) movedRigidbody->MoveRotation(FromEuler(cachedEulerAngles));
        movedRigidbody->MovePosition(cachedPosition);
    } else {
        if (isNeedRotate) Owner().SetEulerAngles(cachedEulerAngles);
        Owner().SetPosition(cachedPosition);
    }
}

void CircularMovement::OnCollisionEnter(const Collision&) {
    if (isStopAfterCollision) Stop();
}

void CircularMovement::Validate(Faults& faults) const {
    faults.Require(static_cast<bool>(center), "center must be set, or the movement removes itself");
    faults.Require(isCachedAngles && isCachedPosition,
                   "isCachedAngles and isCachedPosition must be on, or it stands still");
    faults.Require(angleDuration > 0.f, "angleDuration must be above 0");
    faults.Require(!useDynamicRadius || maxRadiusDuration > 0.f, "maxRadiusDuration must be above 0");
}

}  // namespace game
