/*
 * Gives a creature its model only while it is visible. The visibility event drives both
 * directions: on showing, a container comes from the pool and is placed on this object; on hiding,
 * it goes back. containerObject also records whether a model is out.
 */
#include "creatures/effects/create_visual_on_enable_component.h"

#include "core/pools/pool_manager.h"
#include "creatures/creature/creature.h"
#include "creatures/effects/creature_visual_container.h"

namespace game {

REGISTER(CreateVisualOnEnableComponent);

void CreateVisualOnEnableComponent::OnCreate() {
    coinCreature->OnVisibleChanged.Add(this, &Self::Creature_OnVisibleChanged);
}

void CreateVisualOnEnableComponent::Creature_OnVisibleChanged() {
    // The checks on containerObject keep a repeated event from borrowing a second model or storing
    // one twice.
    if (coinCreature->IsVisible() && !containerObject) BorrowModel();
    if (!coinCreature->IsVisible() && containerObject) ReturnModel();
}

void CreateVisualOnEnableComponent::BorrowModel() {
    containerObject = PoolManager::Instance().GetObject(containerObjectTemplate, &Owner(), Owner().Position());
    const Vector3 scale = isNeedOverrideScale ? overriddenScale : containerObjectTemplate->Owner().LocalScale();
    Location(localPosition, eulerAngles, scale).ApplyLocalLocationImmediately(containerObject->Owner());
}

void CreateVisualOnEnableComponent::ReturnModel() {
    // The materials go back before the model is stored, or its next wearer would show this
    // creature's.
    containerObject->TryRevertMaterials();
    PoolManager::Instance().StoreObject(containerObjectTemplate, containerObject, true);
    containerObject.Reset();
}

CreatureVisualContainer* CreateVisualOnEnableComponent::Container() const {
    return containerObject;
}

void CreateVisualOnEnableComponent::Validate(Faults& faults) const {
    faults.Require(coinCreature && containerObjectTemplate, "coinCreature and containerObjectTemplate are needed");
}

}  // namespace game
