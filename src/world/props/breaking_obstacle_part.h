#pragma once

#include "core/game.h"

namespace game {

// One piece of a BreakingObstacle. It sits beside a body, which is kinematic until it breaks.
class BreakingObstaclePart : public Component {
public:
    // (relative velocity, contact point), until it has broken.
    Event<Vector3, Vector3> OnCollide;

    // Flies off about along the force, as hard as that is long.
    void Break(Vector3 force, Vector3 position);

private:
    void OnCollisionEnter(const Collision& collision) override;

    Vector3 minOffset;  // a random vector between these two bends the force
    Vector3 maxOffset;
    float forceCoefficient = 1.f;

    bool isBreaking = false;

    AUTHORED(BreakingObstaclePart, Component, minOffset, maxOffset, forceCoefficient);
};

}  // namespace game
