/*
 * Runs an endless tween whose 0 to 1 value UpdatePosition turns into a point on the curve.
 * StartMove first kills the tweens tied to this component, so calling it again replaces the run
 * instead of adding a second one.
 */
#include "world/props/bezie_movement.h"

#include "core/math/bezier_curve_helper.h"
#include "engine/physics/body.h"
#include "engine/tween/tweens.h"

namespace game {

REGISTER(BezieMovement);

void BezieMovement::StartMove() {
    Stop();
    Tweens::Value(this, 0.f, 1.f, moveAnimationInfo.duration, [this](float time) { UpdatePosition(time); })
        .Delay(moveAnimationInfo.delay)
        .Ease(moveAnimationInfo.curve)
        .Loops(Tween::ENDLESS, loopType);
}

void BezieMovement::Stop() {
    Tweens::Kill(this);
}

void BezieMovement::UpdatePosition(float time) {
    // Clearing keeps the capacity, so later steps refill the list without a new allocation.
    bezierPositions.clear();
    for (const Handle<SceneObject>& point : bezieTransforms) bezierPositions.push_back(point->Position());

    Vector3 position = BezierCurveHelper::GetBezierPositionForTime(time, bezierPositions);
    // The curve's height is thrown away here, so raising or lowering a control point can change
    // only where the body goes sideways.
    position.y = movedRigidbody->Owner().Position().y;
    if (isPhysicsMovement) {
        movedRigidbody->MovePosition(position);
    } else {
        movedRigidbody->Owner().SetPosition(position);
    }
}

void BezieMovement::Validate(Faults& faults) const {
    faults.Require(static_cast<bool>(movedRigidbody), "movedRigidbody must be set");
    faults.Require(bezieTransforms.size() >= 2 && std::ssize(bezieTransforms) <= BezierCurveHelper::MAX_POINTS,
                   fmt::format("bezieTransforms must list 2 to {} points", BezierCurveHelper::MAX_POINTS));
    faults.Require(moveAnimationInfo.duration > 0.f, "the duration must be above 0");
}

}  // namespace game
