/*
 * Swings a body between two marks by chaining tweens. StartMove puts it on the mark opposite its
 * first goal and, after the start delay, calls ChangeDirection, which runs one leg and is called
 * again when that leg's move completes. Killing the tweens tied to this component breaks the
 * chain, which is how StopMove works.
 */
#include "world/props/moving_obstacle.h"

#include "engine/physics/body.h"
#include "engine/tween/tweens.h"

namespace game {

REGISTER(MovingObstacle);

void MovingObstacle::OnStart() {
    // StartMove reads through these handles without a test, so they are checked here.
    if (isLoop && movingTransform && toTransform && fromTransfrom) StartMove();
}

void MovingObstacle::StartMove() {
    StopMove();
    const SceneObject& start = isTo ? *fromTransfrom : *toTransform;
    Vector3 position = start.Position();
    if (freezeYPosition) position.y = movingTransform->Owner().Position().y;
    movingTransform->Owner().SetPositionAndRotation(position, start.Rotation());

    isCurrentTo = isTo;
    Tweens::Sequence(this).Interval(startDelay).Call([this] { ChangeDirection(); });
}

void MovingObstacle::StopMove() {
    Tweens::Kill(this);
}

void MovingObstacle::ChangeDirection() {
    // The exchange gives this leg's direction and stores the opposite for the next. With true
    // stored, this leg goes to toTransform and the one after it comes back.
    const bool goesTo = std::exchange(isCurrentTo, !isCurrentTo);
    const Handle<SceneObject> start = goesTo ? fromTransfrom : toTransform;
    const Handle<SceneObject> goal = goesTo ? toTransform : fromTransfrom;
    const bool hasToTiming = goesTo || isUseFromAsTo;
    const float duration = hasToTiming ? toDuration : fromDuration;
    const float delay = hasToTiming ? toDelay : fromDelay;

    const auto turn = [this, start, goal](float progress) {
        movingTransform->MoveRotation(Slerp(start->Rotation(), goal->Rotation(), progress));
    };
    if (isImmediatelyRotate) {
        // Done at once, before the leg's delay, so the body waits with the goal's rotation
        // already.
        turn(1.f);
    } else {
        const Curve& turnCurve = hasToTiming ? toRotateAnimationCurve : fromRotateAnimationCurve;
        Tweens::Value(this, 0.f, 1.f, duration, turn).Delay(delay).Ease(turnCurve);
    }
    // Only the move starts the next leg. The turn has the same delay and duration, so the two end
    // together.
    Tweens::Value(this, 0.f, 1.f, duration,
                  [this, start, goal](float progress) { MoveBetween(*start, *goal, progress); })
        .Delay(delay)
        .Ease(hasToTiming ? toAnimationCurve : fromAnimationCurve)
        .OnComplete([this] { ChangeDirection(); });
}

void MovingObstacle::MoveBetween(const SceneObject& start, const SceneObject& goal, float progress) {
    // Unclamped, so a curve that rises above 1 carries the body past the goal before it settles.
    Vector3 position = LerpUnclamped(start.Position(), goal.Position(), progress);
    if (freezeYPosition) position.y = movingTransform->Owner().Position().y;
    movingTransform->MovePosition(position);
}

void MovingObstacle::Validate(Faults& faults) const {
    faults.Require(movingTransform && toTransform && fromTransfrom, "movingTransform and both marks must be set");
    faults.Require(isLoop, "isLoop must be on, or it never moves");
    faults.Require(toDuration > 0.f && (isUseFromAsTo || fromDuration > 0.f), "both ways need a duration above 0");
}

}  // namespace game
