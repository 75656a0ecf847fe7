#pragma once

#include "core/game.h"
#include "interface/animation/animation_info.h"
#include "world/controllers/object_in_arm.h"
#include "world/controllers/wood/building_bart_info.h"

namespace game {

// The stack of wood on the player's back, which grows by one piece for every destroyed enemy.
class CollectWoodsPlayerComponent : public ObjectInArm {
public:
    // Flies one piece to each target of each part, the newest first. `onPartBuilt` gets a part's index when its last
    // target is reached; a part for which the wood runs out is never reported. Returns the seconds until the last
    // piece has landed.
    float FlyToBuilding(const std::vector<BuildingBartInfo>& parts, std::function<void(int)> onPartBuilt);

    void Validate(Faults& faults) const override;

private:
    void OnCreate() override;
    void AddPiece();
    void Fly(Handle<SceneObject> piece, Handle<SceneObject> target, Action onLanded);

    Handle<SceneObject> woodBackTemplate;
    Handle<SceneObject> backTransform;
    Vector3 offsetBetweenWood;  // y between layers, z between the three columns
    AnimationInfo flyToBuildingAnimationInfo;
    float delayBetweenFlyToBuildingPart = 0.f;
    float delayBetweenFlyToNewBuildingPart = 0.f;
    int woodCountFromStart = 0;

    std::vector<Handle<SceneObject>> collectedWoodSceneObjects;  // oldest first

    AUTHORED(CollectWoodsPlayerComponent, ObjectInArm, woodBackTemplate, backTransform, offsetBetweenWood,
             flyToBuildingAnimationInfo, delayBetweenFlyToBuildingPart, delayBetweenFlyToNewBuildingPart,
             woodCountFromStart);
};

}  // namespace game
