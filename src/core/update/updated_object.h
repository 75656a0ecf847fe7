#pragma once

#include "core/game.h"
#include "core/update/update_enum.h"

namespace game {

// A component that the UpdateManager ticks from its creation to its destruction, whether it is active or not.
class UpdatedObject : public Component {
public:
    virtual void UpdateObject(float /*deltaTime*/) {}
    virtual void FixedUpdateObject(float /*fixedDeltaTime*/) {}

    void AddCurrentObjectToUpdate();
    void RemoveCurrentObjectToUpdate();

protected:
    // A subclass that overrides these calls them too, after it has settled `updateType`.
    void OnCreate() override { AddCurrentObjectToUpdate(); }
    void OnDestroy() override { RemoveCurrentObjectToUpdate(); }

    UpdateEnum updateType = UpdateEnum::Update;

    AUTHORED(UpdatedObject, Component, updateType);
};

}  // namespace game
