/*
 * Opens a delivery with a throw: the camera moves in, and after a delay the clip starts and its
 * events go to the subclass. The load stays hidden until Unload swaps it for what the player
 * carries.
 */
#include "world/controllers/wood/throwing_delivery_controller.h"

#include "creatures/player/player.h"

namespace game {

void ThrowingDeliveryController::OnArrived() {
    MoveCamera(cameraOffsetLocationForThrowing);
    // Only from the throw on: bites send the same events.
    Later(delayToPlayThrowAnimation, [this] {
        ListenToPlayer([this](int index) { Sender_OnEvent(index); });
        currentPlayer->SetTriggerHash(TROW_ANIMATION_TRIGGER);
    });
}

void ThrowingDeliveryController::Unload() {
    currentPlayer->DisableSceneObjectInArm();
    ShowLoad(true);
}

void ThrowingDeliveryController::ShowLoad(bool isShown) const {
    for (const Handle<SceneObject>& item : Load()) item->SetActive(isShown);
}

}  // namespace game
