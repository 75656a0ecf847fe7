#pragma once

#include "core/game.h"

namespace engine {
class Body;
}

namespace game {

// Bodies and colliders that are physical or frozen together.
class PhysicsObject : public Component {
public:
    void EnablePhysics() { SetPhysical(true); }
    void DisablePhysics() { SetPhysical(false); }
    void SetPhysical(bool isPhysical);

private:
    std::vector<Handle<Body>> bodies;
    std::vector<Handle<Collider>> colliders;

    AUTHORED(PhysicsObject, Component, bodies, colliders);
};

}  // namespace game
