#pragma once

#include "core/game.h"

namespace game {

// Passes on the trigger contacts of its own object, so that one component can listen to several colliders.
class LocalTrigger : public Component {
public:
    // (own collider, other collider)
    Event<Collider&, Collider&> OnEnterTrigger;
    Event<Collider&, Collider&> OnExitTrigger;

    Collider* GetCollider() const;
    void Enable();
    void Disable();

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Handle<Collider> mainCollider;  // by default the object's own

    AUTHORED(LocalTrigger, Component, mainCollider);
};

}  // namespace game
