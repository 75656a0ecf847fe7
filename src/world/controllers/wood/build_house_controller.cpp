/*
 * Runs the scene in which carried wood becomes a house. Arrival moves the camera and waits, then
 * Build sends the wood off, and ShowBuildingPart grows the parts from the zero scale that
 * ShowEmptySite gave them.
 */
#include "world/controllers/wood/build_house_controller.h"

#include "creatures/abilities/collect_woods_player_component.h"
#include "engine/tween/tweens.h"

namespace game {

REGISTER(BuildHouseController);

void BuildHouseController::ShowEmptySite() {
    for (const BuildingBartInfo& part : buildingPartInfos) part.BuildingPartTransform->SetLocalScale(ZERO);
}

void BuildHouseController::OnArrived() {
    buildingState = BuildingState::WoodFly;
    MoveCamera(cameraOffsetLocationForBuilding);
    Later(delayToPlayThrowAnimation, [this] { Build(); });
}

void BuildHouseController::Build() {
    auto* wood = Carried<CollectWoodsPlayerComponent>();
    // Without carried wood the flight time is 0 and the delivery still finishes.
    const float flights =
        wood ? wood->FlyToBuilding(buildingPartInfos, WhileAlive([this](int part) { ShowBuildingPart(part); })) : 0.f;
    // Leaves time for one more part to grow after the flights: 2 s of flight, a delay of 0.25 and
    // a duration of 0.5 end the scene after 2.75 s.
    Later(flights + showBuildingPartsAnimation.delay + showBuildingPartsAnimation.duration, [this] {
        buildingState = BuildingState::Complete;
        FinishDelivery();
    });
}

void BuildHouseController::ShowBuildingPart(int index) {
    const Handle<SceneObject>& part = buildingPartInfos.at(index).BuildingPartTransform;
    showBuildingPartsAnimation.Setup(Tweens::Scale(part, 1.f, showBuildingPartsAnimation.duration), this);
}

}  // namespace game
