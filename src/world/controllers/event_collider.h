#pragma once

#include "core/game.h"

namespace game {

// Tells others of the contacts that begin on its object.
class EventCollider : public Component {
public:
    Event<Collider&> OnTrigger;
    Event<const Collision&> OnCollision;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;

    AUTHORED(EventCollider, Component);
};

}  // namespace game
