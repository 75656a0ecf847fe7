#pragma once

#include "core/game.h"
#include "core/math/location.h"
#include "interface/animation/animation_info.h"
#include "world/controllers/wood/building_bart_info.h"
#include "world/controllers/wood/delivery_controller.h"

namespace game {

// The wood on the player's back flies into a house, and each part grows into place when its share has arrived.
class BuildHouseController : public DeliveryController {
public:
    enum class BuildingState { None, WoodFly, Complete };

    void ShowBuildingPart(int index);
    BuildingState GetBuildingState() const { return buildingState; }

private:
    void ShowEmptySite() override;
    void OnArrived() override;
    void Build();

    std::vector<BuildingBartInfo> buildingPartInfos;
    AnimationInfo showBuildingPartsAnimation;
    Location cameraOffsetLocationForBuilding;
    float delayToPlayThrowAnimation = 0.f;

    BuildingState buildingState = BuildingState::None;

    AUTHORED(BuildHouseController, DeliveryController, buildingPartInfos, showBuildingPartsAnimation,
             cameraOffsetLocationForBuilding, delayToPlayThrowAnimation);
};

}  // namespace game
