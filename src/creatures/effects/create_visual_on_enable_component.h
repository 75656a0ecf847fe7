#pragma once

#include "core/game.h"

namespace game {

class Creature;
class CreatureVisualContainer;

// Borrows a creature's model from a pool while the creature is shown.
class CreateVisualOnEnableComponent : public Component {
public:
    // None while the creature is hidden.
    CreatureVisualContainer* Container() const;

    void Validate(Faults& faults) const override;

private:
    void OnCreate() override;
    void Creature_OnVisibleChanged();
    void BorrowModel();
    void ReturnModel();

    Handle<Creature> coinCreature;
    Handle<CreatureVisualContainer> containerObjectTemplate;
    Vector3 localPosition;
    Vector3 eulerAngles;
    bool isNeedOverrideScale = false;
    Vector3 overriddenScale = ONE;

    Handle<CreatureVisualContainer> containerObject;

    AUTHORED(CreateVisualOnEnableComponent, Component, coinCreature, containerObjectTemplate, localPosition,
             eulerAngles, isNeedOverrideScale, overriddenScale);
};

}  // namespace game
