/*
 * Reports its contacts while whole, and sets its body loose with one impulse when told to break.
 */
#include "world/props/breaking_obstacle_part.h"

#include "core/math/min_max_vector3.h"
#include "engine/physics/body.h"
#include "engine/physics/collision.h"

namespace game {

REGISTER(BreakingObstaclePart);

void BreakingObstaclePart::OnCollisionEnter(const Collision& collision) {
    if (!isBreaking) OnCollide.Raise(collision.relativeVelocity, collision.point);
}

void BreakingObstaclePart::Break(Vector3 force, Vector3 position) {
    isBreaking = true;
    // The random offset bends only the direction. A force of length 10 with a coefficient of 0.5
    // gives an impulse of 5, whatever the offset.
    const Vector3 direction = Normalized(force + MinMaxVector3{minOffset, maxOffset}.RandomValue());
    const Handle<Body> body = Owner().GetComponent<Body>();
    // A kinematic body does not answer to forces, so this comes before the impulse.
    body->SetKinematic(false);
    body->AddForceAtPosition(direction * Length(force) * forceCoefficient, position, ForceMode::Impulse);
}

}  // namespace game
