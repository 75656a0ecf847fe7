#pragma once

#include "core/game.h"

namespace game {

// Passes on the collisions of its own object.
class LocalCollider : public Component {
public:
    Event<const Collision&> OnEnterCollision;

    void Enable();
    void Disable();

private:
    void OnCreate() override;
    void OnCollisionEnter(const Collision& collision) override { OnEnterCollision.Raise(collision); }

    Handle<Collider> mainCollider;

    AUTHORED(LocalCollider, Component);
};

}  // namespace game
