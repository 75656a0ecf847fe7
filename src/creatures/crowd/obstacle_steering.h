#pragma once

#include "core/game.h"

namespace engine {
class Collider;
}  // namespace engine

namespace game {

// Bends a walker's way around obstacles, always passing one on the side that it first chose.
class ObstacleSteering {
public:
    // Where a capsule of that radius at `position` should head for, to get to `goal` or as near as it can.
    Vector3 Steer(Vector3 position, Vector3 goal, float radius, LayerMask obstacleLayers);

private:
    Vector3 WalkAround(Collider& obstacle, Vector3 position, Vector3 goal, float radius);

    Handle<Collider> avoidCollide;
};

}  // namespace game
