#pragma once

#include "engine/math/math.h"
#include "engine/object/handle.h"

namespace engine {

class Collider;

// Two solid colliders touching, at least one of them on a simulated body, as one of them sees it. In world space.
struct Collision {
    Handle<Collider> collider;    // the other one
    Vector3 relativeVelocity{0};  // the other's less its own, just before the hit
    Vector3 point{0};
    Vector3 normal{0};  // away from the other
};

}  // namespace engine
