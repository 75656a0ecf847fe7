#pragma once

#include "core/game.h"
#include "engine/tween/tween.h"
#include "interface/animation/animation_info.h"

namespace engine {
class Body;
}

namespace game {

// Carries a body along a curve for ever, at the body's own height. The curve is read from its control points as they
// stand, so it moves with its tile; they must not hang under the body.
class BezieMovement : public Component {
public:
    void StartMove();
    void Stop();
    void UpdatePosition(float time);

    void Validate(Faults& faults) const override;

private:
    void OnStart() override { StartMove(); }

    bool isPhysicsMovement = true;  // the body flings what it meets
    Handle<Body> movedRigidbody;
    std::vector<Handle<SceneObject>> bezieTransforms;
    AnimationInfo moveAnimationInfo;
    LoopType loopType = LoopType::Restart;

    std::vector<Vector3> bezierPositions;

    AUTHORED(BezieMovement, Component, isPhysicsMovement, movedRigidbody, bezieTransforms, moveAnimationInfo, loopType);
};

}  // namespace game
