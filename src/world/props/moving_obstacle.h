#pragma once

#include "core/game.h"

namespace engine {
class Body;
}

namespace game {

// Carries a body to and fro between two marks, turning it to each mark's rotation. The marks are read as they stand,
// so the way moves with its tile. Times are in seconds.
class MovingObstacle : public Component {
public:
    void StartMove();
    void StopMove();

    void Validate(Faults& faults) const override;

private:
    void OnStart() override;
    void ChangeDirection();
    void MoveBetween(const SceneObject& start, const SceneObject& goal, float progress);

    Handle<Body> movingTransform;
    bool isTo = false;  // the first move goes to `toTransform`
    Handle<SceneObject> toTransform;
    Handle<SceneObject> fromTransfrom;
    float startDelay = 0.f;
    bool isImmediatelyRotate = false;
    bool freezeYPosition = false;
    bool isLoop = true;  // it starts by itself
    float toDuration = 0.f;
    Curve toAnimationCurve = Curve::Linear();
    float toDelay = 0.f;
    Curve toRotateAnimationCurve = Curve::Linear();
    bool isUseFromAsTo = false;  // the way back has the same timing
    float fromDuration = 0.f;
    float fromDelay = 0.f;
    Curve fromAnimationCurve = Curve::Linear();
    Curve fromRotateAnimationCurve = Curve::Linear();

    bool isCurrentTo = false;

    AUTHORED(MovingObstacle, Component, movingTransform, isTo, toTransform, fromTransfrom, startDelay,
             isImmediatelyRotate, freezeYPosition, isLoop, toDuration, toAnimationCurve, toDelay,
             toRotateAnimationCurve, isUseFromAsTo, fromDuration, fromDelay, fromAnimationCurve,
             fromRotateAnimationCurve);
};

}  // namespace game
