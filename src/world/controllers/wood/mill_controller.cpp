/*
 * Plays a scene in which the mill, not the player, is animated. Arrival hides the carried bag and
 * starts the mill's clip after a delay; the clip's action event switches to the idle clip and
 * finishes the delivery.
 */
#include "world/controllers/wood/mill_controller.h"

#include "creatures/animation/animation_event_sender.h"
#include "engine/animation/clip_player.h"
#include "world/controllers/farming/farming_bag.h"
#include "world/visibility/hide_show_visual_via_occlusion_field.h"

namespace game {

REGISTER(MillController);

void MillController::OnArrived() {
    HideShowVisualViaOcclusionField::CanHideOcclusion = false;
    MoveCamera(cameraOffsetLocation);
    if (auto* bag = Carried<FarmingBag>()) bag->Hide(false);
    // Listens to the mill's own sender, not the player's, and does so before the clip can start.
    animationEventSender->OnEvent.Add(this, &MillController::Sender_OnEvent);
    Later(delayToStartActionAnimation, [this] { animation->Play(startAnimationTriggerName); });
}

void MillController::Sender_OnEvent(int index) {
    if (index != ACTION_EVENT) return;
    animation->Play(idleAnimationTriggerName);
    FinishDelivery();
}

void MillController::Validate(Faults& faults) const {
    DeliveryController::Validate(faults);
    // The order matters: FindClip is called only once animation is known to be set.
    faults.Require(animationEventSender && animation && animation->FindClip(startAnimationTriggerName) &&
                       animation->FindClip(idleAnimationTriggerName),
                   "a mill needs its sender, and an animation with both of its clips");
}

}  // namespace game
