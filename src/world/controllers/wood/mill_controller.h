#pragma once

#include "core/game.h"
#include "core/math/location.h"
#include "world/controllers/wood/delivery_controller.h"

namespace engine {
class ClipPlayer;
}  // namespace engine

namespace game {

class AnimationEventSender;

// The player hands over its bag, and the mill starts to turn.
class MillController : public DeliveryController {
public:
    void Validate(Faults& faults) const override;

private:
    void OnArrived() override;
    void Sender_OnEvent(int index);

    Handle<ClipPlayer> animation;
    Handle<AnimationEventSender> animationEventSender;  // the mill's own
    std::string startAnimationTriggerName;              // a clip that ends with the action event
    std::string idleAnimationTriggerName;
    Location cameraOffsetLocation;
    float delayToStartActionAnimation = 0.f;

    AUTHORED(MillController, DeliveryController, animation, animationEventSender, startAnimationTriggerName,
             idleAnimationTriggerName, cameraOffsetLocation, delayToStartActionAnimation);
};

}  // namespace game
